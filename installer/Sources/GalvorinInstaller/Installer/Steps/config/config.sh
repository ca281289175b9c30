# shellcheck shell=bash
# Connects the user's copy of the game to the port.
# Expects: the code folder as the working folder; $1 the game's executable, $2 the game's bundle,
# $3 the defaults domain of the app that will be built.
# Leaves: orig.bin, a link to the executable, checked by the port's check_game_binary, and the
# bundle's path under GamePath in that domain; a failed check leaves the defaults as they were.
set -e
executable=$1 bundle=$2 domain=$3
# The port's script is sourced without the arguments of this one.
set --
ln -sfn "$executable" orig.bin
echo "orig.bin -> $executable"
# shellcheck source=/dev/null  # the port's own file, in the code folder
source scripts/_common.sh
check_game_binary
defaults write "$domain" GamePath "$bundle"
