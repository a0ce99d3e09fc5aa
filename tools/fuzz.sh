#!/usr/bin/env bash
# Builds the libFuzzer programs with clang++ (build-fuzz/) and runs each for SECONDS (default
# 60), all at once, on a working copy of its seed corpus (build-fuzz/corpus/<target>), with its
# dictionary where there is one. Prints one line per program: executions, corpus size and the
# outcome; exits non-zero when any program found a crash, a hang or a sanitizer report (the
# input is then in build-fuzz/artifacts/).
#   tools/fuzz.sh [SECONDS] [TARGET ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
gs_install_packages "${GS_FUZZ_PACKAGES[@]}"

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(line_editor number_text rgen masks unit_formatters draw_string)
fi

cmake -S . -B build-fuzz -DGS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null

mkdir -p build-fuzz/artifacts build-fuzz/logs
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096
          -artifact_prefix=build-fuzz/artifacts/"$target"- -print_final_stats=1)
    if [ -f fuzz/dict/"$target".dict ]; then
        args+=(-dict=fuzz/dict/"$target".dict)
    fi
    build-fuzz/fuzz/fuzz_"$target" "${args[@]}" "$corpus" >build-fuzz/logs/"$target".log 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        outcome="clean"
    else
        outcome="FAILED (see build-fuzz/logs/$target.log)"
        status=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' build-fuzz/logs/"$target".log |
           grep -o '[0-9]*$' || echo "?")
    files=$(find build-fuzz/corpus/"$target" -type f | wc -l)
    printf '%-16s %12s runs in %ss, corpus %5s inputs: %s\n' "$target" "$runs" "$seconds" \
           "$files" "$outcome"
done
exit $status
