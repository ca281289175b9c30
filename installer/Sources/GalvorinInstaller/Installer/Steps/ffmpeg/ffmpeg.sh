# shellcheck shell=bash
# Installs FFmpeg, for the game's videos, with Homebrew.
# Expects: $1 the Homebrew program.
# Leaves: ffmpeg and pkg-config installed, or Homebrew's own failure.
"$1" install ffmpeg pkg-config
