#!/usr/bin/env bash
# Runs tools/check-bundle-libraries.sh on small made-up bundles, with an otool that answers what each
# case says: the check must pass a bundle that names only the system's libraries and its own, and
# fail each way a binary can reach outside it.
set -euo pipefail
check=${1:?usage: check-bundle-libraries-test.sh CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin"
# otool -L FILE / otool -l FILE: the answers kept for FILE's name in $ANSWERS.
cat > "$work/bin/otool" <<'SHIM'
#!/usr/bin/env bash
name=$(basename "$2")
case $1 in
  -L) echo "$2:"; cat "$ANSWERS/$name.L" 2>/dev/null || true ;;
  -l) cat "$ANSWERS/$name.l" 2>/dev/null || true ;;
esac
SHIM
chmod +x "$work/bin/otool"
export PATH="$work/bin:$PATH"

mach_o() { mkdir -p "$(dirname "$1")"; printf '\317\372\355\376rest' > "$1"; }
rpath() { printf '          cmd LC_RPATH\n      cmdsize 48\n         path %s (offset 12)\n' "$1"; }

failures=0
# expect STATUS CASE: makes a fresh bundle through the function CASE, then checks it.
expect() {
  local want=$1 case=$2 got=0
  rm -rf "$work/App.app" "$work/answers"
  mkdir -p "$work/App.app/Contents/MacOS" "$work/answers"
  export ANSWERS=$work/answers
  mach_o "$work/App.app/Contents/MacOS/App"
  printf '\t/usr/lib/libc++.1.dylib (compatibility version 1.0.0, current version 1700.0.0)\n' \
    > "$ANSWERS/App.L"
  rpath "@executable_path/../Frameworks" > "$ANSWERS/App.l"
  "$case"
  "$check" "$work/App.app" >"$work/out" 2>&1 || got=$?
  if { [ "$want" = pass ] && [ "$got" != 0 ]; } || { [ "$want" = fail ] && [ "$got" = 0 ]; }; then
    echo "FAIL: $case: wanted $want, the check exited $got:"; cat "$work/out"
    failures=$((failures + 1))
  else
    echo "PASS: $case"; sed "s/^/    /" "$work/out"
  fi
}

deployed() {
  mach_o "$work/App.app/Contents/Frameworks/QtCore.framework/Versions/A/QtCore"
  printf '\t@rpath/QtCore.framework/Versions/A/QtCore (compatibility version 6.0.0, current version 6.7.0)\n' \
    >> "$ANSWERS/App.L"
  printf '\t/System/Library/Frameworks/AppKit.framework/Versions/C/AppKit (compatibility version 45.0.0, current version 2487.0.0)\n' \
    > "$ANSWERS/QtCore.L"
  printf 'Info.plist is not a binary\n' > "$work/App.app/Contents/Frameworks/QtCore.framework/Info.plist"
}
homebrew_library() {
  deployed
  printf '\t/opt/homebrew/opt/qt/lib/QtGui.framework/Versions/A/QtGui (compatibility version 6.0.0, current version 6.7.0)\n' \
    >> "$ANSWERS/QtCore.L"
}
homebrew_rpath() { rpath /opt/homebrew/lib >> "$ANSWERS/App.l"; }
plugin_outside() {
  mach_o "$work/App.app/Contents/PlugIns/platforms/libqcocoa.dylib"
  printf '\t/usr/local/lib/libfreetype.6.dylib (compatibility version 27.0.0, current version 27.0.0)\n' \
    > "$ANSWERS/libqcocoa.dylib.L"
}
path_with_spaces() {
  mach_o "$work/App.app/Contents/MacOS/Helper Tool"
  printf '\t/Users/someone/My Libs/libx.dylib (compatibility version 1.0.0, current version 1.0.0)\n' \
    > "$ANSWERS/Helper Tool.L"
}
no_binary() { rm -f "$work/App.app/Contents/MacOS/App"; }

expect pass deployed
expect fail homebrew_library
expect fail homebrew_rpath
expect fail plugin_outside
expect fail path_with_spaces
expect fail no_binary
[ "$failures" = 0 ]
