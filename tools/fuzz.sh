#!/usr/bin/env bash
# tools/fuzz.sh TARGET SECONDS
#
# Fuzzes one target of installer/Fuzz (fuzz-TARGET.cpp; TARGET is, for example, line-splitter) for
# SECONDS seconds with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-fuzz. It starts from the seeds in installer/Fuzz/corpus/TARGET and keeps the inputs it grows
# in build-fuzz/corpus/TARGET; every input that breaks the target (a crash, a sanitizer report, a
# broken property, a leak, a timeout) is written into installer/Fuzz/corpus/TARGET, where every
# build replays it as a test from then on. Needs clang with its runtime libraries (installed here
# when missing: clang and its libclang-rt-N-dev on Debian, llvm from Homebrew on a Mac).
set -euo pipefail
cd "$(dirname "$0")/.."
source ./tools/setup.sh

if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS" >&2
  echo "targets: $(cd installer/Fuzz && for f in fuzz-*.cpp; do f=${f#fuzz-}; printf '%s ' "${f%.cpp}"; done)" >&2
  exit 2
fi
target=$1
seconds=$2
if [ ! -f "installer/Fuzz/fuzz-$target.cpp" ]; then
  echo "no fuzz target installer/Fuzz/fuzz-$target.cpp" >&2
  exit 2
fi

if [ "$(uname -s)" = Darwin ]; then
  install_dependencies
  # Apple's clang has no libFuzzer; Homebrew's has.
  brew list --formula llvm >/dev/null 2>&1 || brew install llvm
  cc="$(brew --prefix llvm)/bin/clang"
  cxx="$(brew --prefix llvm)/bin/clang++"
else
  EXTRA_PACKAGES="${EXTRA_PACKAGES:-} clang" install_dependencies
  # libFuzzer and the sanitizers' runtimes come with the clang of the same major version.
  EXTRA_PACKAGES="libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev" install_dependencies
  cc=clang
  cxx=clang++
fi

BUILD_DIR=${GALVORIN_FUZZ_BUILD_DIR:-$PWD/build-fuzz}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  extra=()
  [ "$(uname -s)" = Darwin ] && extra=(-DCMAKE_PREFIX_PATH="$(brew --prefix qt)")
  CC=$cc CXX=$cxx cmake -S installer -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGALVORIN_SANITIZE=ON -DGALVORIN_FUZZ_ENGINE=libFuzzer ${extra[@]+"${extra[@]}"}
fi
cmake --build "$BUILD_DIR" -j "${FUZZ_BUILD_JOBS:-$(job_count)}" --target "fuzz-$target"

seeds=$PWD/installer/Fuzz/corpus/$target
work=$BUILD_DIR/corpus/$target
mkdir -p "$seeds" "$work"
sanitizer_environment
export QT_QPA_PLATFORM=offscreen
# Fuzzed code that starts programs (the quoted form asks bash) must not see the real home.
export HOME=$BUILD_DIR/home XDG_CONFIG_HOME=$BUILD_DIR/home/.config
mkdir -p "$HOME"

before=$(ls "$seeds")
set +e
"$BUILD_DIR/Fuzz/fuzz-$target" "$work" "$seeds" -max_total_time="$seconds" -timeout=30 \
  -rss_limit_mb=4096 -artifact_prefix="$seeds/" -print_final_stats=1 2>&1 | tee "$BUILD_DIR/fuzz-$target.log"
status=${PIPESTATUS[0]}
set -e
# A seed that already fails is written out again under a new name: keep the one it has.
for path in "$seeds"/*; do
  [ -e "$path" ] || continue
  name=${path##*/}
  grep -qxF "$name" <<<"$before" && continue
  for old in $before; do
    if cmp -s "$seeds/$name" "$seeds/$old"; then
      rm "$seeds/$name"
      echo "the seed $old still fails"
      break
    fi
  done
done
echo
grep -E '^Done [0-9]+ runs' "$BUILD_DIR/fuzz-$target.log" || true
if [ "$status" != 0 ]; then
  echo "fuzz-$target found a fault; its input is in $seeds:" >&2
  # shellcheck disable=SC2012 # only shown: the newest names, whatever they hold
  ls -t "$seeds" | head -3 >&2
fi
exit "$status"
