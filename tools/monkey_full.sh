#!/usr/bin/env bash
# The full monkey run: builds the sanitizer configuration (build-sanitize/, as ./test.sh does)
# and plays KEYS random keys (default 100000) over the hundred monkey seeds, plus the coverage
# seeds, every run of the program under AddressSanitizer and UndefinedBehaviorSanitizer. Prints
# the ctest result and the totals of the seeds' summaries; exits non-zero on any failure.
# Each seed is one ctest test with ctest's limit of 120 s; at 130,000 keys the slowest seed took
# 40 s here.
#   tools/monkey_full.sh [KEYS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
gs_install_packages

keys=${1:-100000}
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGS_WERROR=OFF -DGS_SANITIZE=ON \
      >/dev/null
cmake --build build-sanitize -j "$(nproc)" >/dev/null

export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export GS_MONKEY_KEYS=$keys
summary=build-sanitize/test-out/monkey-summary
rm -rf "$summary"
start=$(date +%s)
status=0
ctest --test-dir build-sanitize -R 'Monkey' -j "$(nproc)" --output-on-failure || status=$?
seconds=$(( $(date +%s) - start ))

cat "$summary"/seed-*.txt | awk -v seconds="$seconds" '
    { generated += $3; pressed += $7; runs += $9; if ($NF != "clean") failed++ }
    END {
        printf "monkey: %d seeds, %d keys generated, at least %d pressed, %d program runs, ",
               NR, generated, pressed, runs
        printf "%d seeds failed, %d s (sanitizer build)\n", failed, seconds
    }'
exit $status
