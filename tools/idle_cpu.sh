#!/usr/bin/env bash
# How much processor time the program takes while it waits for a key, screen by screen: starts
# the real window under Xvfb, reaches each screen by keys (xdotool), lets it settle for a second
# and measures the CPU time of all its threads over SECONDS (default 10) seconds. Prints one line
# per screen with its share of one core, and a PNG of each screen into build/idle-cpu/. Exits
# non-zero when a screen takes 0.1 % or more.
#
# Then the blink period of the main menu's and the overview's prompts in the window: strace
# timestamps every picture the program hands the X server (one writev per shown picture) over
# SECONDS seconds after the CPU measurement of the screen; pictures less than 20 ms apart are one
# edge of the blink, and the period is the time from the first to the last full cycle's edge
# divided by the cycles. Exits non-zero when a period is off by 1 % or more from its ticks (menu
# 2 x 4, overview 2 x 5 ticks of 1/18.2065 s).
#   tools/idle_cpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
gs_install_packages strace

seconds=${1:-10}
limit=0.1  # per cent of one core
out=build/idle-cpu
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target grundschaltungen >/dev/null
rm -rf "$out"
mkdir -p "$out"

# A display of our own.
display_number=77
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
    display_number=$((display_number + 1))
done
export DISPLAY=:$display_number
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
program=
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

build/grundschaltungen --scale 1 >"$out/program.log" 2>&1 &
program=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --name 'Transistor-Grundschaltungen' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "idle_cpu: the program window did not appear" >&2
    exit 1
fi
xdotool windowfocus --sync "$window"

# Keys as xdotool names them, each pressed on its own with a short pause for the screen.
press() {
    local key
    for key in "$@"; do
        xdotool key --window "$window" --clearmodifiers "$key" 2>/dev/null ||
            xdotool key "$key"
        sleep 0.15
    done
}
# Typed text: every character one key.
type_text() {
    local text=$1 i c
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case "$c" in
            .) press period ;;
            ,) press comma ;;
            *) press "$c" ;;
        esac
    done
}

# CPU time in nanoseconds of every thread of the program.
cpu_ns() {
    local total=0 task run
    for task in /proc/"$program"/task/*/schedstat; do
        read -r run _ <"$task" || continue
        total=$((total + run))
    done
    echo "$total"
}

failed=0
rows=()
measure() {
    local name=$1 before after share
    sleep 1
    import -display "$DISPLAY" -window "$window" "$out/$(echo "$name" |
        tr ' /,' '___').png" 2>/dev/null || true
    before=$(cpu_ns)
    sleep "$seconds"
    after=$(cpu_ns)
    share=$(awk -v a="$before" -v b="$after" -v s="$seconds" \
        'BEGIN { printf "%.2f", (b - a) / (s * 1e9) * 100 }')
    if awk -v x="$share" -v l="$limit" 'BEGIN { exit !(x >= l) }'; then
        failed=1
    fi
    rows+=("$(printf '| %-44s | %6s %% |' "$name" "$share")")
}

# The blink period of the screen shown now: name, ticks of a cycle.
periods=()
blink_period() {
    local name=$1 ticks=$2 trace
    trace="$out/$(echo "$name" | tr ' /,' '___').trace"
    timeout "$seconds" strace -f -ttt -e trace=writev -p "$program" -o "$trace" 2>/dev/null || true
    local row
    row=$(awk -v ticks="$ticks" -v name="$name" '
        {
            for (i = 2; i <= NF; i++) {
                if ($i ~ /^writev\(/) {
                    t = $(i - 1)
                    if (n == 0 || t - last > 0.02) { edge[n++] = t }
                    last = t
                    break
                }
            }
        }
        END {
            cycles = int((n - 1) / 2)
            if (cycles < 2) { printf "| %-30s | too few edges (%d) |\n", name, n; exit 1 }
            period = (edge[2 * cycles] - edge[0]) / cycles
            want = ticks / 18.2065
            off = (period - want) / want * 100
            printf "| %-30s | %8.1f ms | %8.1f ms | %+6.2f %% |\n", name, period * 1000, want * 1000, off
            if (off >= 1 || off <= -1) exit 1
        }' "$trace") || failed=1
    periods+=("$row")
}

sleep 1
measure "main menu, blinking prompt"
blink_period "main menu prompt" 8
press F1
measure "notes page (F1), waiting for any key"
press x
press f
measure "colour menu, blinking prompt"
press c
press 5
measure "main menu, v/s choice"
press x
press 0
measure "exit question, blinking prompt"
press n
press u
measure "overview, key loop"
blink_period "overview key loop" 10
press Right
measure "overview, divider variants"
press Return
press s
measure "stabilisation lesson, key loop"
press Down
measure "stabilisation lesson, page 2"
press Return
press 1
measure "lesson 1, m/w wait"
press w
measure "lesson 1, line editor (UB)"
for value in 12 2 280 "" 0.62 20 4 20; do
    type_text "$value"
    press Return
done
measure "lesson 1, final wait"
press Up
measure "lesson 1, oscillogram in the final wait"
press Return
press 4 m
measure "lesson 4, sample page WaitKeyPress"
press Right Return
press 2 w
for value in 12 2 280 "" 0.62 20 4 20 10 8; do
    type_text "$value"
    press Return
done
measure "lesson 2, Rgen entry (text editor)"

kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
program=

echo "| Screen (window under Xvfb, ${seconds} s each)          | CPU     |"
echo "|----------------------------------------------|---------|"
printf '%s\n' "${rows[@]}"
echo
printf '| %-30s | %11s | %11s | %8s |\n' "Blink period (${seconds} s each)" measured "its ticks" off
echo "|--------------------------------|-------------|-------------|----------|"
printf '%s\n' "${periods[@]}"
if [ "$failed" -ne 0 ]; then
    echo "idle_cpu: a screen takes ${limit} % of a core or more, or a blink period is off" >&2
fi
exit $failed
