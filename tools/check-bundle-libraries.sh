#!/usr/bin/env bash
# check-bundle-libraries.sh APP
#
# Fails when a binary of the app bundle APP (in Contents/MacOS, Contents/Frameworks or
# Contents/PlugIns) names a library outside the bundle other than the system's, or searches for
# libraries (LC_RPATH) outside it. macdeployqt can leave such a name and still exit 0 ("Cannot
# resolve rpath"), and the app then opens only on Macs that have the same Homebrew. Prints each
# offending name with its binary.
set -euo pipefail

app=${1:?usage: check-bundle-libraries.sh APP}
[ -d "$app/Contents" ] || { echo "check-bundle-libraries: $app is not an app bundle" >&2; exit 2; }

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
done < <(find "$app/Contents/MacOS" "$app/Contents/Frameworks" "$app/Contents/PlugIns" \
              -type f -print0 2>/dev/null)

if [ "$checked" = 0 ]; then
  echo "check-bundle-libraries: no binary found in $app" >&2
  exit 1
fi
[ "$bad" = 0 ] || exit 1
echo "check-bundle-libraries: $checked binaries name only the system's libraries and their own"
