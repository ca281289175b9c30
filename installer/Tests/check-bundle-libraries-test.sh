#!/usr/bin/env bash
# Runs tools/check-bundle-libraries.sh on small made-up bundles, with an otool that answers what each
# case says: the check must pass a bundle that names only the system's libraries and its own, and
# fail each way a binary can reach outside it or need a newer macOS than the app's 14.0.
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
# The load command of today's linkers, with its tool's own version after the oldest macOS.
build_version() {
  printf '      cmd LC_BUILD_VERSION\n  cmdsize 32\n platform 1\n    minos %s\n      sdk 15.2\n' "$1"
  printf '   ntools 1\n     tool 3\n  version 1115.7.3\n'
}
# The older one, which names the oldest macOS "version".
version_min() { printf '      cmd LC_VERSION_MIN_MACOSX\n  cmdsize 16\n  version %s\n      sdk 10.14\n' "$1"; }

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
  { rpath "@executable_path/../Frameworks"; build_version 14.0; } > "$ANSWERS/App.l"
  "$case"
  "$check" "$work/App.app" 14.0 >"$work/out" 2>&1 || got=$?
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
older_frameworks() {
  deployed
  build_version 13.0 > "$ANSWERS/QtCore.l"
  mach_o "$work/App.app/Contents/PlugIns/platforms/libqcocoa.dylib"
  version_min 10.13 > "$ANSWERS/libqcocoa.dylib.l"
}
framework_for_a_newer_mac() {
  deployed
  build_version 15.0 > "$ANSWERS/QtCore.l"
}
plugin_for_a_newer_mac_old_command() {
  mach_o "$work/App.app/Contents/PlugIns/platforms/libqcocoa.dylib"
  version_min 14.2 > "$ANSWERS/libqcocoa.dylib.l"
}
one_slice_for_a_newer_mac() {
  mach_o "$work/App.app/Contents/MacOS/Helper"
  { echo "Helper (architecture x86_64):"; build_version 11.0
    echo "Helper (architecture arm64):"; build_version 14.10; } > "$ANSWERS/Helper.l"
}

expect pass deployed
expect fail homebrew_library
expect fail homebrew_rpath
expect fail plugin_outside
expect fail path_with_spaces
expect fail no_binary
expect pass older_frameworks
expect fail framework_for_a_newer_mac
expect fail plugin_for_a_newer_mac_old_command
expect fail one_slice_for_a_newer_mac
[ "$failures" = 0 ]
