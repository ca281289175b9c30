# shellcheck shell=bash
# Converts the game: the port's recompiler turns orig.bin into C files in gen2.
# Expects: the code folder as the working folder, orig.bin made; $1 the conversion stamp, which goes
# first; the arguments after it are the recompiler's, given before gen2; GAME_DIGEST, the SHA-256 of
# the game the port was made for.
# Leaves: gen2 with tables.c, converted from those very bytes, or the reason it was not made; never an
# old gen2, build/gen2 or stamp.
set -e
stamp=$1
shift
rm -rf gen2 build/gen2 "$stamp"

sha256_of() {
  if command -v shasum >/dev/null 2>&1; then shasum -a 256 "$1"; else sha256sum "$1"; fi | cut -d' ' -f1
}
# Steam updates games in the background: the bytes are checked before and after they are read, so
# that a game that changed meanwhile is never converted as the one that was checked.
game_changed() {
  [ "$(sha256_of orig.bin 2>/dev/null)" != "$GAME_DIGEST" ]
}
refuse_changed_game() {
  rm -rf gen2
  echo "conversion failed: the game changed while it was being converted"
  exit 1
}
if game_changed; then refuse_changed_game; fi
# The step's status is the recompiler's (PIPESTATUS[0]), not grep's: grep finding nothing to pass
# on is no failure, and a recompiler that fails after writing tables.c is one. grep's own trouble
# (status 2) still fails the script.
RECOMP_EXTRA_STARTS=game/starts.txt .venv/bin/python3 framework/mac32/tools/recomp32.py \
  orig.bin "$@" gen2 --hle game/hle.txt 2>&1 | { grep -v '^UNSUPPORTED' || [ $? = 1 ]; }
status=${PIPESTATUS[0]}
[ "$status" = 0 ] || { echo "conversion failed: the recompiler ended with status $status"; exit "$status"; }
if game_changed; then refuse_changed_game; fi
[ -f gen2/tables.c ] || { echo "conversion failed: gen2/tables.c was not produced"; exit 1; }
