#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc), in its own build folder, run headless like `make test`:
#
#   tools/sanitize.sh            (or: make sanitize)
#
# BUILD_DIR (default build-asan) and JOBS (default: the number of CPUs) can be
# set in the environment. Any sanitizer report fails the test that caused it.
# Leaks inside the system's GL, X, SDL and audio libraries are suppressed by
# library name in tools/lsan-suppressions.txt; the game's own are reported.
#
# The shipped levels and music are made by the normal build (`make build`) into
# build/share/lumenfold; this build makes none and reads those, so it only
# compiles the game, its tools and the tests.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build-asan}"
JOBS="${JOBS:-$(nproc)}"
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

LINK="-fsanitize=address,undefined"
# Mesa's software driver is loaded with dlopen and unloaded at exit, taking
# with it the globals that point at what it allocated, so LeakSanitizer would
# see those blocks as leaks (with stacks it cannot name, as the library is
# gone). Linking the driver in keeps it loaded for the life of every program.
DRI_DIR="$(pkg-config --variable=dridriverdir dri 2>/dev/null || true)"
DRIVER="${DRI_DIR:-/usr/lib/$(gcc -print-multiarch)/dri}/swrast_dri.so"
if [ -f "$DRIVER" ]; then
    SONAME="$(objdump -p "$DRIVER" | awk '/SONAME/ {print $2}')"
    mkdir -p "$BUILD/driver"
    ln -sf "$DRIVER" "$BUILD/driver/${SONAME:-$(basename "$DRIVER")}"
    LINK="$LINK -Wl,--no-as-needed,-rpath,$BUILD/driver $DRIVER -Wl,--as-needed"
fi

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$LINK" \
    -DLUMENFOLD_BUILD_CONTENT=OFF -DLUMENFOLD_CONTENT_DIR="$ROOT/build/share/lumenfold" >/dev/null
mapfile -t TESTS < <(cd "$ROOT/tests" && ls test_*.cpp | sed 's/\.cpp$//')
cmake --build "$BUILD" -j"$JOBS" --target lumenfold lumenfold-level "${TESTS[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" env SDL_AUDIODRIVER=dummy \
    ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" "$@"
