# shellcheck shell=bash
# Builds the game with the port's Makefile, target app.
# Expects: the code folder as the working folder, gen2 converted; $1 how many jobs make runs at once.
# Leaves: build/gen2 compiled and linked, one compiler line " -c gen2/…" printed a file.
PATH="$PWD/.venv/bin:$PATH" make -j"$1" app
