#!/usr/bin/env bash
# Fuzzing the readers of outside input with libFuzzer (clang's), apart from the
# normal build:
#
#   tools/fuzz.sh build                      configure and build build-fuzz/
#   tools/fuzz.sh run TARGET [SECONDS] [ARGS] fuzz one target (default 600 s)
#   tools/fuzz.sh replay                     run every target once over its seeds
#                                            and the regression files, no fuzzing
#
# TARGET is one of: levelfile savefile chaptername. Seeds come from
# fuzz/corpus/TARGET, the shipped levels (build/share/lumenfold/chapters, made by `make build`)
# and tests/regress/TARGET; the growing corpus is kept in build-fuzz/corpus/.
# A run stops at the first crash, hang (over 10 s), sanitizer report, memory
# use over 512 MB or single allocation over 32 MB, and leaves the input that
# caused it in build-fuzz/artifacts/: copy it to tests/regress/TARGET/ so the
# normal test suite replays it from then on.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
TARGETS=(levelfile savefile chaptername)
# Inputs are small: the largest level the game writes is a few kilobytes, and
# an old-format level with 80 rooms about ten.
LIMITS=(-max_len=16384 -timeout=10 -rss_limit_mb=512 -malloc_limit_mb=32 -close_fd_mask=2)

need_clang() {
    if ! command -v clang++ >/dev/null; then
        echo "clang is needed: apt-get install clang" >&2
        exit 1
    fi
}

build() {
    need_clang
    CC=clang CXX=clang++ cmake -S "$ROOT/fuzz" -B "$BUILD" >/dev/null
    cmake --build "$BUILD" -j"${JOBS:-2}"
}

# Directories holding the seeds of one target.
seeds() {
    local t="$1" dirs=()
    [ -d "$ROOT/fuzz/corpus/$t" ] && dirs+=("$ROOT/fuzz/corpus/$t")
    [ -d "$ROOT/tests/regress/$t" ] && dirs+=("$ROOT/tests/regress/$t")
    if [ "$t" = levelfile ]; then
        local c
        for c in "$ROOT"/build/share/lumenfold/chapters/*/; do [ -d "$c" ] && dirs+=("$c"); done
    fi
    printf '%s\n' "${dirs[@]}"
}

check_target() {
    local t
    for t in "${TARGETS[@]}"; do [ "$t" = "$1" ] && return 0; done
    echo "unknown target '$1' (one of: ${TARGETS[*]})" >&2
    exit 2
}

case "${1:-}" in
build)
    build
    ;;
run)
    check_target "${2:-}"
    t="$2"; secs="${3:-600}"; shift $(( $# < 3 ? $# : 3 ))
    [ -x "$BUILD/fuzz_$t" ] || build
    mkdir -p "$BUILD/corpus/$t" "$BUILD/artifacts"
    mapfile -t extra < <(seeds "$t")
    exec "$BUILD/fuzz_$t" "${LIMITS[@]}" -max_total_time="$secs" -print_final_stats=1 \
        -artifact_prefix="$BUILD/artifacts/$t-" "$@" "$BUILD/corpus/$t" "${extra[@]}"
    ;;
replay)
    [ -x "$BUILD/fuzz_levelfile" ] || build
    for t in "${TARGETS[@]}"; do
        mapfile -t dirs < <(seeds "$t")
        files=()
        for d in "${dirs[@]}"; do
            while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$d" -maxdepth 1 -type f -print0)
        done
        echo "fuzz_$t: ${#files[@]} inputs"
        [ ${#files[@]} -eq 0 ] || "$BUILD/fuzz_$t" "${LIMITS[@]}" "${files[@]}" >/dev/null 2>&1 || {
            echo "fuzz_$t failed on one of its seeds; run it by hand to see which" >&2
            exit 1
        }
    done
    ;;
*)
    sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
