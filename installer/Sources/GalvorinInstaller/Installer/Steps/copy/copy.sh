# shellcheck shell=bash
# Puts the app into an Applications folder.
# Expects: $1 the app, $2 the Applications folder, $3 the app's place in it.
# Leaves: a copy of the app at $3 in which no file of an older copy survives, and the line
# "Copied to" and $3.
set -e
mkdir -p "$2"
rm -rf "$3"
ditto "$1" "$3"
echo "Copied to $3"
