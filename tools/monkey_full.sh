#!/usr/bin/env bash
# The full monkey run: builds the sanitizer configuration (build-sanitize/, as ./test.sh does)
# and plays KEYS random keys (default 100000) over the hundred monkey seeds, plus the coverage
# seeds, every run of the program under AddressSanitizer and UndefinedBehaviorSanitizer. Prints
# the seeds that fail and the totals of the seeds' summaries; exits non-zero on any failure.
# The seeds run as separate test processes, as many at once as there are processors, without
# ctest's 120 s limit per test (a seed of 1,300 keys takes up to 90 s on a busy machine); each
# run of the program inside keeps its own time limit.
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
logs=build-sanitize/test-out/monkey-logs
rm -rf "$summary" "$logs"
mkdir -p "$logs"
gstests=build-sanitize/tests/gstests
start=$(date +%s)
status=0
{
    seq 0 99 | sed 's|^|Seeds/Monkey.RandomKeysNeverCrashHangOrReportAndEndAtTheExit/|'
    echo MonkeyCoverage.TheWeightsReachEveryScreen
} | xargs -P "$(nproc)" -I{} sh -c \
    'log="$2/$(echo "$1" | tr / _).log"; "$0" --gtest_filter="$1" >"$log" 2>&1 ||
     { echo "FAILED: $1 (see $log)"; exit 1; }' "$gstests" {} "$logs" || status=$?
seconds=$(( $(date +%s) - start ))

cat "$summary"/seed-*.txt | awk -v seconds="$seconds" '
    { generated += $3; pressed += $7; runs += $9; if ($NF != "clean") failed++ }
    END {
        printf "monkey: %d seeds, %d keys generated, at least %d pressed, %d program runs, ",
               NR, generated, pressed, runs
        printf "%d seeds failed, %d s (sanitizer build)\n", failed, seconds
    }'
exit $status
