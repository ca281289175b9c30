#!/usr/bin/env bash
# Wraps the built game into build/GalvorinEverlineRecomp.app; keeps its own log in logs/bundle.log.
set -e

bundle() {
  local app=build/GalvorinEverlineRecomp.app
  if [ ! -x build/GalvorinEverline ]; then
    echo "bundle: build/GalvorinEverline is missing: run make app first"
    return 1
  fi
  rm -rf "$app"
  mkdir -p "$app/Contents/MacOS" "$app/Contents/Resources"
  cp build/GalvorinEverline "$app/Contents/MacOS/GalvorinEverlineRecomp"
  cat > "$app/Contents/Info.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>CFBundleExecutable</key><string>GalvorinEverlineRecomp</string>
  <key>CFBundleIdentifier</key><string>local.recomp.galvorineverline</string>
  <key>CFBundleName</key><string>Galvorin Everline</string>
  <key>CFBundlePackageType</key><string>APPL</string>
</dict>
</plist>
PLIST
  echo "bundle: made $app"
}

mkdir -p logs
bundle 2>&1 | tee logs/bundle.log
exit "${PIPESTATUS[0]}"
