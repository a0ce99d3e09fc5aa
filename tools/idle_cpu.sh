#!/usr/bin/env bash
# How much processor time the program takes while it waits for a key, screen by screen: starts
# the real window under Xvfb, reaches each screen by keys (xdotool), lets it settle for a second
# and measures the CPU time of all its threads over SECONDS (default 10) seconds. Prints one line
# per screen with its share of one core, and a PNG of each screen into build/idle-cpu/. Exits
# non-zero when a screen takes 0.5 % or more.
#   tools/idle_cpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
gs_install_packages

seconds=${1:-10}
limit=0.5  # per cent of one core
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

sleep 1
measure "main menu, blinking prompt"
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
if [ "$failed" -ne 0 ]; then
    echo "idle_cpu: a screen takes ${limit} % of a core or more" >&2
fi
exit $failed
