# Shared by ./run and ./test: the set-up of a fresh machine and the build.
BUILD_DIR=${GALVORIN_BUILD_DIR:-$PWD/build}
# shellcheck disable=SC2034 # read by ./test, which sources this file
SANITIZE_BUILD_DIR=${GALVORIN_SANITIZE_BUILD_DIR:-$PWD/build-sanitize}

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Every core, or GALVORIN_JOBS of them on a machine that others share.
job_count() {
  if [ -n "${GALVORIN_JOBS:-}" ]; then echo "$GALVORIN_JOBS"; return; fi
  getconf _NPROCESSORS_ONLN 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2
}

install_dependencies() {
  if [ "$(uname -s)" = Darwin ]; then
    command -v brew >/dev/null || { echo "Homebrew is needed: see https://brew.sh" >&2; exit 1; }
    xcode-select -p >/dev/null 2>&1 || { echo "Install Apple's developer tools: xcode-select --install" >&2; exit 1; }
    local formula
    for formula in qt cmake ninja shellcheck; do
      brew list --formula "$formula" >/dev/null 2>&1 || brew install "$formula"
    done
    return
  fi
  local wanted="qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-wqy-microhei libgl-dev libssl-dev python3-venv git make gcc g++ cmake ninja-build pkg-config procps shellcheck ${EXTRA_PACKAGES:-}"
  local missing="" package
  for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing="$missing $package"
  done
  if [ -n "$missing" ]; then
    echo "Installing:$missing"
    as_root apt-get update -qq
    # shellcheck disable=SC2086 # one word a package
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  fi
}

# Configures once, then builds BUILD_TARGETS (its words), or every target when it is empty.
configure_and_build() {
  local prefix=() targets=() target
  if [ "$(uname -s)" = Darwin ]; then
    prefix=(-DCMAKE_PREFIX_PATH="$(brew --prefix qt)")
  fi
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S installer -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          ${prefix[@]+"${prefix[@]}"} "$@"
  fi
  for target in ${BUILD_TARGETS:-}; do
    targets+=(--target "$target")
  done
  # bash 3.2, a Mac's, calls an empty array unbound under set -u.
  cmake --build "$BUILD_DIR" -j "$(job_count)" ${targets[@]+"${targets[@]}"}
}

# How the sanitizer builds report: the first fault ends the program with a stack; leaks inside
# system libraries listed in the suppressions file are not the project's.
sanitizer_environment() {
  local suppressions
  suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/sanitizer-suppressions.txt"
  local leaks=detect_leaks=1
  [ "$(uname -s)" = Darwin ] && leaks=detect_leaks=0  # LeakSanitizer does not run on macOS
  export ASAN_OPTIONS=${ASAN_OPTIONS:-$leaks:strict_string_checks=1:detect_stack_use_after_return=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$suppressions:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
}
