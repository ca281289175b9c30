#!/usr/bin/env bash
# check-bundle-libraries.sh APP [OLDEST_MACOS]
#
# Fails when a binary of the app bundle APP (in Contents/MacOS, Contents/Frameworks or
# Contents/PlugIns) names a library outside the bundle other than the system's, or searches for
# libraries (LC_RPATH) outside it. macdeployqt can leave such a name and still exit 0 ("Cannot
# resolve rpath"), and the app then opens only on Macs that have the same Homebrew. With
# OLDEST_MACOS (the app's deployment target, such as 14.0), it also fails when a binary needs a newer
# macOS than that: Homebrew builds its bottles for the Mac they are poured on, so Qt's frameworks
# copied on macOS 15 may not load on 14. Prints each offending name with its binary.
set -euo pipefail

usage="usage: check-bundle-libraries.sh APP [OLDEST_MACOS]"
app=${1:?$usage}
oldest=${2:-}
[ -d "$app/Contents" ] || { echo "check-bundle-libraries: $app is not an app bundle" >&2; exit 2; }
version='^[0-9]+(\.[0-9]+)*$'
if [ -n "$oldest" ] && ! [[ $oldest =~ $version ]]; then
  echo "check-bundle-libraries: $oldest is not a macOS version; $usage" >&2
  exit 2
fi

# Names that stay valid on any Mac: the system's, and the bundle's own.
allowed() {
  case $1 in
    /usr/lib/*|/System/*|@executable_path/*|@loader_path/*|@rpath/*) return 0 ;;
    *) return 1 ;;
  esac
}

# Mach-O files, thin or universal, by their first four bytes.
is_mach_o() {
  case $(od -An -tx1 -N4 "$1" 2>/dev/null | tr -d ' \n') in
    cffaedfe|cefaedfe|feedfacf|feedface|cafebabe) return 0 ;;
    *) return 1 ;;
  esac
}

# Whether version $1 is newer than $2, part by part (14.10 is newer than 14.9; 14 is 14.0.0).
newer() {
  local a=$1. b=$2. x y
  while [ -n "$a" ] || [ -n "$b" ]; do
    x=${a%%.*} y=${b%%.*}
    a=${a#*.} b=${b#*.}
    x=$((10#${x:-0})) y=$((10#${y:-0}))
    [ "$x" -gt "$y" ] && return 0
    [ "$x" -lt "$y" ] && return 1
  done
  return 1
}

bad=0
checked=0
while IFS= read -r -d '' binary; do
  is_mach_o "$binary" || continue
  checked=$((checked + 1))
  # The first line names the file (or its architecture); each later line is one library.
  while IFS= read -r line; do
    case $line in
      "$binary"*|*"(architecture "*) continue ;;
    esac
    name=${line#"${line%%[![:space:]]*}"}
    name=${name%% (compatibility version*}
    [ -n "$name" ] || continue
    if ! allowed "$name"; then
      echo "$binary: links $name, outside the bundle" >&2
      bad=1
    fi
  done < <(otool -L "$binary")
  while IFS= read -r path; do
    if ! allowed "$path" || [ "${path#@rpath/}" != "$path" ]; then
      echo "$binary: searches $path for libraries, outside the bundle" >&2
      bad=1
    fi
  done < <(otool -l "$binary" | awk '$1 == "cmd" { rpath = ($2 == "LC_RPATH") }
                                     rpath && $1 == "path" { print $2; rpath = 0 }')
  [ -n "$oldest" ] || continue
  # The oldest macOS each slice of the binary loads on: LC_BUILD_VERSION's minos, or the older
  # LC_VERSION_MIN_MACOSX's version.
  while IFS= read -r needs; do
    if ! [[ $needs =~ $version ]]; then
      echo "$binary: needs macOS \"$needs\", which is not a version" >&2
      bad=1
    elif newer "$needs" "$oldest"; then
      echo "$binary: needs macOS $needs, newer than the app's $oldest" >&2
      bad=1
    fi
  done < <(otool -l "$binary" | awk '$1 == "cmd" { kind = $2 }
                                     kind == "LC_BUILD_VERSION" && $1 == "minos" { print $2; kind = "" }
                                     kind == "LC_VERSION_MIN_MACOSX" && $1 == "version" { print $2; kind = "" }')
done < <(find "$app/Contents/MacOS" "$app/Contents/Frameworks" "$app/Contents/PlugIns" \
              -type f -print0 2>/dev/null)

if [ "$checked" = 0 ]; then
  echo "check-bundle-libraries: no binary found in $app" >&2
  exit 1
fi
[ "$bad" = 0 ] || exit 1
if [ -n "$oldest" ]; then
  echo "check-bundle-libraries: $checked binaries name only the system's libraries and their own, and load on macOS $oldest"
else
  echo "check-bundle-libraries: $checked binaries name only the system's libraries and their own"
fi
