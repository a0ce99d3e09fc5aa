#!/bin/bash
# Compares the screens embedded in the handouts of two builds: every lesson's sample example and
# a few own-value lists (two of them with undefined results), each handout's seven screens taken
# out with pdfimages and compared byte for byte. A change to the handout's path that is meant to
# keep what it prints keeps every screen.
#
#   tools/handout_screens.sh OLD_BINARY NEW_BINARY [WORK_DIR]
#
# Prints one line per differing screen and exits with 1 when any differs or a handout fails.
set -u
old=$1
new=$2
work=${3:-$(mktemp -d)}
mkdir -p "$work/old" "$work/new"

# lesson|values (no values: the sample example)
cases=(
    "1" "2" "3" "4" "5v" "5s" "6v" "6s"
    "1|12;2;280;;0.62;20;4;20"
    "1|0.62;2;280;;0.62;20;4;20"
    "2|12;2;280;;0.62;20;4;20;10;8;600"
    "3|15;3;200;7;0,65;15;3;30;8"
    "4|12;2;280;10;0.62;20;4;20;10"
    "4|12;2;280;10;0.62;20;4;20;-1"
    "5v|12;2;280;;0.62;20;4;20;2k2"
    "5v|0.62;2;280;;0.62;20;4;20;2k2"
    "6s|12;2;280;;0.62;20;4;20;10"
)

status=0
n=0
for entry in "${cases[@]}"; do
    n=$((n + 1))
    lesson=${entry%%|*}
    args=(--handout "$lesson")
    if [[ $entry == *"|"* ]]; then
        args+=(--values "${entry#*|}")
    fi
    for side in old new; do
        binary=$old
        [[ $side == new ]] && binary=$new
        if ! "$binary" "${args[@]}" --out "$work/$side/h$n.pdf" >"$work/$side/h$n.log" 2>&1; then
            echo "handout $entry fails with the $side build: $(cat "$work/$side/h$n.log")"
            status=1
            continue 2
        fi
        pdfimages -png "$work/$side/h$n.pdf" "$work/$side/h$n"
    done
    for screen in "$work"/old/h$n-*.png; do
        if ! cmp -s "$screen" "$work/new/$(basename "$screen")"; then
            echo "handout $entry: screen $(basename "$screen") differs"
            status=1
        fi
    done
done
[[ $status == 0 ]] && echo "all $n handouts embed the same screens"
exit $status
