#!/usr/bin/env bash
# Compares two result folders of bench/run-all.sh program by program with Google Benchmark's own
# compare.py (Debian's libbenchmark-tools, with python3-scipy for its significance test).
# Usage: bench/compare.sh OLD_DIR NEW_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: bench/compare.sh OLD_DIR NEW_DIR" >&2; exit 2; }
compare=/usr/share/benchmark/compare.py
if [ ! -f "$compare" ] || ! /usr/bin/python3 -c 'import scipy' 2>/dev/null; then
    echo "needs Debian's libbenchmark-tools and python3-scipy:" \
         "apt-get install libbenchmark-tools python3-scipy" >&2
    exit 1
fi
for old in "$1"/*.json; do
    name=$(basename "$old" .json)
    new=$2/$name.json
    if [ ! -f "$new" ]; then
        echo "== $name: not in $2 ==" >&2
        continue
    fi
    echo "== $name =="
    # Debian's python3, which has scipy (another python3 may come first on the PATH).
    /usr/bin/python3 "$compare" benchmarks "$old" "$new"
done
