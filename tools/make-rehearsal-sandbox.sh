#!/usr/bin/env bash
# make-rehearsal-sandbox.sh SANDBOX
#
# Makes, or brings up to date, the folder in which ./run rehearses an install on a simulated Mac:
#   SANDBOX/home          the rehearsal's home: the sample game in its Steam library, a .gitconfig
#                         that lets git clone the sample port's submodule over file://
#   SANDBOX/Applications  the Applications folder
#   SANDBOX/bin           the shims of the Mac's own commands, to put first on PATH
#   SANDBOX/sample        the sample port (sample/port) and its framework, made once
#   SANDBOX/game.sha256   the sample game's digest
# A folder that holds other things and was not made by this script is refused.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 SANDBOX" >&2
  exit 2
fi
sandbox=$1
case $sandbox in
  /*) ;;
  *) echo "make-rehearsal-sandbox.sh: SANDBOX must be an absolute path" >&2; exit 2 ;;
esac
case $sandbox in
  *[[:space:]]*)
    echo "The build can't work in a folder whose path has spaces in it: $sandbox" >&2
    exit 1 ;;
esac
marker=$sandbox/.galvorin-rehearsal
if [ -d "$sandbox" ] && [ ! -e "$marker" ] && [ -n "$(ls -A "$sandbox")" ]; then
  echo "$sandbox is not empty and is no rehearsal sandbox; choose a new folder." >&2
  exit 1
fi

fixtures=$(cd "$(dirname "$0")/../installer/Tests/Fixtures" && pwd)
home=$sandbox/home
steam_game="$home/Library/Application Support/Steam/steamapps/common/Galvorin Everline"

mkdir -p "$sandbox" "$sandbox/Applications" "$sandbox/bin" "$home"
touch "$marker"
if [ ! -d "$sandbox/sample/port/.git" ]; then
  echo "Making the sample port in $sandbox/sample"
  rm -rf "$sandbox/sample"
  "$fixtures/make-sample-port.sh" "$sandbox/sample" >/dev/null
fi
if [ ! -e "$steam_game/Galvorin3.app" ]; then
  mkdir -p "$steam_game"
  cp -R "$fixtures/SampleGame/Galvorin3.app" "$steam_game/"
fi
cp "$fixtures/SampleGame/Galvorin3.sha256" "$sandbox/game.sha256"
cp -f "$fixtures/Shims/"* "$sandbox/bin/"
git config --file "$home/.gitconfig" protocol.file.allow always
