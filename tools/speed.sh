#!/usr/bin/env bash
# The speed figures of the README, measured on this machine in the Release build (build/):
#   1. the slowest full page redraw: Google Benchmark over every page (benchmarks/), the median
#      of five repetitions each, target 1 ms;
#   2. start to first shown frame: the real window under Xvfb, from the shell starting the
#      program to the first picture in the window (GS_FIRST_FRAME_LOG), RUNS runs, target 100 ms;
#   3. the headless tour: one long key script through every screen, RUNS runs, target 1 s;
#   4. handouts: the PDF of every lesson's sample example (--handout L), from the shell starting
#      the program to its end, RUNS runs each, target 0.5 s.
# Prints one line per figure; exits non-zero when a target is missed.
#   tools/speed.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
gs_install_packages

runs=${1:-10}
out=build/speed
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGS_BENCHMARKS=ON >/dev/null
cmake --build build -j "$(nproc)" --target grundschaltungen gsbench >/dev/null
rm -rf "$out"
mkdir -p "$out"
status=0

# Median and largest of the numbers on standard input (one a line).
median_max() { sort -n | awk '{ v[NR] = $1 } END { printf "%s %s\n", v[int((NR + 1) / 2)], v[NR] }'; }

# 1. Every page, in microseconds of real time (the median of five repetitions, since other work
#    on the machine makes single runs jump); the slowest ones.
build/benchmarks/gsbench --benchmark_min_time=0.1 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    >"$out/pages.csv" 2>"$out/pages.log"
awk -F, 'NR > 1 && $1 ~ /_median"?$/ && $3 != "" {
             gsub(/"/, "", $1); sub(/_median$/, "", $1); printf "%.1f\t%s\n", $3, $1 }' \
    "$out/pages.csv" | sort -rn >"$out/pages.txt"
pages=$(wc -l <"$out/pages.txt")
read -r slowest slowest_name < <(head -1 "$out/pages.txt" | tr '\t' ' ')
printf 'pages: %d pages drawn, the slowest in %s us (%s); target 1000 us\n' "$pages" "$slowest" \
    "$slowest_name"
head -5 "$out/pages.txt" | sed 's/^/    /'
if awk -v t="$slowest" 'BEGIN { exit !(t >= 1000) }'; then status=1; fi

# 2. Start to first frame under Xvfb.
display_number=78
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
    display_number=$((display_number + 1))
done
# -noreset: like a desktop session, the server is not reset each time its last client leaves
# (a reset server builds its keyboard map again for the next client, some 30 ms of its own).
Xvfb ":$display_number" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    DISPLAY=":$display_number" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
for run in $(seq "$runs"); do
    log=$out/first-frame-$run
    rm -f "$log"
    start=$(date +%s%N)
    DISPLAY=":$display_number" GS_FIRST_FRAME_LOG="$log" build/grundschaltungen --scale 1 \
        >/dev/null 2>&1 &
    program=$!
    for _ in $(seq 500); do
        [ -s "$log" ] && break
        sleep 0.01
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    if [ -s "$log" ]; then
        echo $(( ($(cat "$log") - start) / 1000000 ))
    else
        echo 99999
    fi
done >"$out/first-frame.txt"
read -r median largest < <(median_max <"$out/first-frame.txt")
printf 'first frame: median %s ms, slowest %s ms of %d starts; target 100 ms\n' "$median" \
    "$largest" "$runs"
if [ "$largest" -ge 100 ]; then status=1; fi

# 3. The headless tour through every screen.
probe=$out/probe
build/grundschaltungen --headless --keys '6v{SHOT l}' --out "$probe" >/dev/null 2>&1 || true
lessons=(1 2 3 4 5v 5s)
if grep -q 'Basisschaltung mit Rv zur Stromansteuerung' "$probe/l.kit" 2>/dev/null; then
    lessons+=(6v 6s)
fi
declare -A own=(
    [1]='12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}'
    [2]='12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}'
    [3]='15{RET}2.5{RET}300{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}10{RET}'
    [4]='12{RET}2{RET}280{RET}11{RET}0.62{RET}20{RET}4{RET}20{RET}8{RET}'
    [5v]='15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}2k2{RET}'
    [5s]='15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}10{RET}3,2k{RET}'
    [6v]='15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}'
    [6s]='15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}10{RET}'
)
views='{UP}{DOWN}{LEFT}{RIGHT}'
tour='{F1}x{F2}xfsfwfff{RET}fcfx5x6V0n'
tour+="u{RIGHT}{LEFT}{RIGHT}5m${views}{RET}uxs{UP}{DOWN}{UP}1m${views}{RET}s4xs{RET}"
for lesson in "${lessons[@]}"; do
    sample=m
    if [ "$lesson" = 4 ]; then sample='m{RIGHT}'; fi
    tour+="${lesson}{RIGHT}${sample}${views}{F1}x{RET}"
    if [ -n "${own[$lesson]:-}" ]; then
        tour+="${lesson}w${own[$lesson]}${views}{RET}"
    else
        tour+="${lesson}w{RET}"  # the own-values page, left by 0 for UB
    fi
done
tour+='{UP}{DOWN}{SHOT tour-end}0{RET}{SHOT after-exit}'
echo "$tour" >"$out/tour-keys.txt"
for run in $(seq "$runs"); do
    dir=$out/tour-$run
    start=$(date +%s%N)
    build/grundschaltungen --headless --keys "$tour" --out "$dir" >/dev/null 2>&1 || echo "status $?" >&2
    echo $(( ($(date +%s%N) - start) / 1000000 ))
    if [ ! -f "$dir/tour-end.png" ] || [ -f "$dir/after-exit.png" ]; then
        echo "speed: the tour did not reach its end at the exit question (see $dir)" >&2
        status=1
    fi
done >"$out/tour.txt"
keys=$(build/grundschaltungen --help >/dev/null; echo "$tour" |
       sed 's/{SHOT [^}]*}//g; s/{[^}]*}/K/g' | awk '{ print length($0) }')
read -r median largest < <(median_max <"$out/tour.txt")
printf 'headless tour: %s keys through every screen (%d lessons), median %s ms, slowest %s ms of %d runs; target 1000 ms\n' \
    "$keys" "${#lessons[@]}" "$median" "$largest" "$runs"
if [ "$largest" -ge 1000 ]; then status=1; fi

# 4. Handouts of every lesson's sample example, each written afresh.
for lesson in 1 2 3 4 5v 5s 6v 6s; do
    for run in $(seq "$runs"); do
        pdf=$out/handout-$lesson.pdf
        rm -f "$pdf"
        start=$(date +%s%N)
        build/grundschaltungen --handout "$lesson" --out "$pdf" >/dev/null 2>&1 || echo "status $?" >&2
        echo $(( ($(date +%s%N) - start) / 1000000 ))
        if [ ! -s "$pdf" ]; then
            echo "speed: no handout of lesson $lesson" >&2
            status=1
        fi
    done >"$out/handout-$lesson.txt"
    read -r median largest < <(median_max <"$out/handout-$lesson.txt")
    printf 'handout of lesson %s (sample): median %s ms, slowest %s ms of %d runs, %s bytes; target 500 ms\n' \
        "$lesson" "$median" "$largest" "$runs" "$(stat -c %s "$out/handout-$lesson.pdf")"
    if [ "$largest" -ge 500 ]; then status=1; fi
done
exit $status
