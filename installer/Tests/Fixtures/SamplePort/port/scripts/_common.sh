# Shared by the port's scripts; sourced by bash from the port's folder.

# The supported game executable: Galvorin3 of the sample game.
GAME_SHA256=f4fe0a151abc9aba105713531d8c8fb46d892700fa979e3089ddc8ff334b2076

sha256_of() {
  if command -v sha256sum >/dev/null 2>&1; then
    sha256sum "$1" | cut -d' ' -f1
  else
    shasum -a 256 "$1" | cut -d' ' -f1
  fi
}

# Fails unless orig.bin is the executable this port was made for.
check_game_binary() {
  local actual
  actual=$(sha256_of orig.bin 2>/dev/null) || actual=
  if [ "$actual" != "$GAME_SHA256" ]; then
    echo "version check failed: orig.bin is not the Galvorin3 this port was made for"
    return 1
  fi
  echo "orig.bin is the supported Galvorin3"
}
