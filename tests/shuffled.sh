#!/usr/bin/env bash
# Runs every test program of a build folder with its tests in a shuffled order, to catch a test
# that passes only after (or before) another one. ctest runs one test per process and so never
# sees that.
#   tests/shuffled.sh BUILD_DIR [SEED...]
# With no seed, one is drawn and printed; rerun with that seed to get the same order.
set -uo pipefail
build=${1:?usage: tests/shuffled.sh BUILD_DIR [SEED...]}
shift
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then seeds=($((RANDOM % 99999 + 1))); fi
mapfile -t programs < <(find "$build/tests" -maxdepth 2 -type f -name '*_tests' -executable | sort)
if [ ${#programs[@]} -eq 0 ]; then
    echo "no test programs under $build/tests" >&2
    exit 1
fi
failed=0
for seed in "${seeds[@]}"; do
    echo "== shuffled tests, seed $seed =="
    for program in "${programs[@]}"; do
        # Each program runs where ctest runs it: in its own build folder.
        log=$(cd "$(dirname "$program")" &&
            "./$(basename "$program")" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 2>&1)
        status=$?
        if [ $status -ne 0 ]; then
            failed=1
            echo "FAILED: $(basename "$program") --gtest_shuffle --gtest_random_seed=$seed (exit $status)"
            echo "$log" | grep -E '^\[  FAILED  \]|Failure|error' | head -20
        fi
    done
done
exit $failed
