# shellcheck shell=bash
# Copies the app into an Applications folder, beside the app's place there; the installer then puts
# it in that place in one rename, once an older copy has gone to the Trash.
# Expects: $1 the app, $2 the Applications folder, $3 the hidden place in it to copy to.
# Leaves: a whole copy at $3, or nothing at $3 when the copy failed (a full disk); the Applications
# folder's own apps are never touched.
set -e
mkdir -p "$2"
# What a copy cut short left (a Stop, a full disk) goes first.
rm -rf "$3"
ditto "$1" "$3" || { status=$?; rm -rf "$3"; exit "$status"; }
