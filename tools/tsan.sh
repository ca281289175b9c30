#!/usr/bin/env bash
# tools/tsan.sh [CTEST_ARGUMENTS...]
#
# Builds the installer, its tests and benchmarks under ThreadSanitizer in build-tsan and runs the
# whole suite there (or what the arguments pick, such as `-R tst_shell`). A race, a lock taken in
# two orders or a signal handler's misstep fails the test program it happens in, with both stacks
# in build-tsan/Testing/Temporary/LastTest.log. tools/tsan-suppressions.txt lists what Qt does
# behind the detector's back, each with its reason; nothing of the installer's own code is in it.
# Not part of ./test: the build takes its own while and the suite runs some times slower.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./tools/setup.sh
install_dependencies

BUILD_DIR=${GALVORIN_TSAN_BUILD_DIR:-$PWD/build-tsan}
suppressions=$PWD/tools/tsan-suppressions.txt
# Set for the build too: it runs a program of its own (the logo's renderer).
# - ignore_noninstrumented_modules=1: the heap and string calls made from inside Qt, which is not
#   instrumented, are not checked (their locks still count); see tsan-suppressions.txt.
# - die_after_fork=0: after a test has started a copy of itself with QProcess, the detector takes the
#   test for the child of a fork and would end it at the next thread it starts.
# - halt_on_error=0: every report of a program is printed, then it exits 66.
export TSAN_OPTIONS="suppressions=\"$suppressions\" ignore_noninstrumented_modules=1 die_after_fork=0 halt_on_error=0 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
configure_and_build -DGALVORIN_SANITIZE_THREAD=ON

export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
set +e
ctest --output-on-failure --timeout 1800 -j "$(job_count)" "$@" 2>&1 | tee ctest.log
status=${PIPESTATUS[0]}
set -e
echo
echo "== summary under ThreadSanitizer =="
grep -E '^[0-9]+% tests passed|tests failed out of|Total Test time' ctest.log || true
exit "$status"
