#!/usr/bin/env bash
# Runs every benchmark program of a build, each with the same options, and keeps each program's
# results as JSON for a later comparison (bench/compare.sh).
# Usage: bench/run-all.sh [BUILD_DIR [OUT_DIR [benchmark options...]]]
#   BUILD_DIR  the configured build folder (build); its benchmarks are built first
#   OUT_DIR    where NAME.json goes for every program NAME (BUILD_DIR/bench-results)
#   options    Google Benchmark's, --benchmark_repetitions=3 when none are given
set -euo pipefail
build=${1:-build}
out=${2:-$build/bench-results}
shift $(($# < 2 ? $# : 2))
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--benchmark_repetitions=3)

cmake --build "$build" --parallel "${BLOCKISLE_JOBS:-$(nproc)}" --target bench
mkdir -p "$out"
status=0
for program in "$build"/bench/*_bench; do
    name=$(basename "$program")
    start=$SECONDS
    if ! "$program" "${options[@]}" --benchmark_out="$out/$name.json" --benchmark_out_format=json
    then
        echo "$name FAILED" >&2
        status=1
    fi
    echo "== $name: $((SECONDS - start)) s =="
done
echo "Results in $out/"
exit "$status"
