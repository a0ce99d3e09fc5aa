#!/usr/bin/env bash
# The screen manifest: one SHA-256 line for every screen, cell text, kit log and tone log of a
# fixed corpus of headless key scripts, with a picture taken before every single key, so that
# every intermediate screen, echo, view and sentence is covered. A change that must keep every
# screen (a refactor, a speed-up) keeps the manifest identical.
#
#   tools/manifest.sh write [FILE]   render the corpus and write the manifest
#                                    (default tests/screen_manifest.txt)
#   tools/manifest.sh check [FILE]   render the corpus and compare it with the manifest; on a
#                                    difference name the first differing screens and write each
#                                    beside the screen before it (the last one that matched) as
#                                    build/manifest/diff-*.png; exit status 1
#   tools/manifest.sh test [FILE]    what the test suite runs: check, or write when
#                                    GS_UPDATE_GOLDEN=1 is set
#   tools/manifest.sh list           print the corpus, one "name keys" line per run (the browser
#                                    tests run the same scripts in the WebAssembly build)
#
# GS_BINARY names the program (default build/grundschaltungen), GS_MANIFEST_WORK the folder the
# corpus is rendered into (default build/manifest). The tests rewrite the manifest, never edit
# it, when GS_UPDATE_GOLDEN=1 is set, as they do the golden screens.
set -euo pipefail
mode=${1:-check}
if [ "$mode" = test ]; then
    mode=$([ "${GS_UPDATE_GOLDEN:-}" = 1 ] && echo write || echo check)
fi
manifest=$( [ $# -gt 1 ] && realpath -m "$2" || true)
binary=$( [ -n "${GS_BINARY:-}" ] && realpath -m "$GS_BINARY" || true)
work=$( [ -n "${GS_MANIFEST_WORK:-}" ] && realpath -m "$GS_MANIFEST_WORK" || true)
cd "$(dirname "$0")/.."
manifest=${manifest:-tests/screen_manifest.txt}
binary=${binary:-build/grundschaltungen}
work=${work:-build/manifest}
case "$mode" in write | check | list) ;; *) echo "usage: $0 write|check|test [FILE] | list" >&2; exit 2 ;; esac
if [ "$mode" != list ] && ! [ -x "$binary" ]; then
    echo "$binary is missing: build first" >&2
    exit 2
fi

# ---- The corpus: one program start per entry, "name keys".
corpus=()

# The colour schemes, by the keys that choose them from the main menu at start-up.
declare -A schemes=([c]="" [full]="f{RET}" [bw]="fs" [wb]="fw" [black]="ff")
lessons=(1 2 3 4 5v 5s 6v 6s)
# Own values that give a finished sheet, and own values that give undefined results (a zero
# divisor somewhere on the sheet).
declare -A own=(
    [1]='12{RET}2{RET}280{RET}{RET}0,62{RET}20{RET}4{RET}20{RET}'
    [2]='12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}'
    [3]='15{RET}2.5{RET}300{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}10{RET}'
    [4]='12{RET}2{RET}280{RET}11{RET}0.62{RET}20{RET}4{RET}20{RET}8{RET}'
    [5v]='15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}2k2{RET}'
    [5s]='15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}10{RET}3,2k{RET}'
    [6v]='15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}'
    [6s]='15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}10{RET}'
)
declare -A undefined=(
    [1]='5{RET}2{RET}280{RET}{RET}5{RET}20{RET}4{RET}20{RET}'
    [2]='12{RET}2{RET}280{RET}{RET}12{RET}20{RET}4{RET}20{RET}10{RET}1E30{RET}600{RET}'
    [3]='15{RET}2.5{RET}300{RET}7.5{RET}7.5{RET}19{RET}3.5{RET}300{RET}10{RET}'
    [4]='1{RET}2{RET}280{RET}1{RET}0.75{RET}20{RET}4{RET}20{RET}8{RET}'
    [5v]='15{RET}2.5{RET}280{RET}7.5{RET}7.5{RET}19{RET}3.5{RET}20{RET}2k{RET}'
    [5s]='15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}-1{RET}2k{RET}'
    [6v]='15{RET}2.5{RET}280{RET}15{RET}0.62{RET}19{RET}3.5{RET}20{RET}'
    [6s]='15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}-1{RET}'
)
# Üben, task 42 of each lesson: an answer that is no number, the right digits at the wrong power
# of ten, one too large (the help follows) and the right one for the first result; three wrong
# ones and the key after the shown value for the second; the others right (4 significant digits).
declare -A exercise=(
    [1]='abc{RET}1000{RET}1.5{RET}1{RET}40.54{RET}40.54{RET}4.505{RET}x692.6{RET}1.895{RET}3.36{RET}0.95{RET}185.5{RET}'
    [2]='abc{RET}5333{RET}8{RET}5.333{RET}1778{RET}1778{RET}197.5{RET}x30.22{RET}1.589{RET}5.172{RET}77.59{RET}20.48{RET}198.3{RET}3.939{RET}190.5{RET}4.768{RET}276.6{RET}'
    [3]='abc{RET}2874{RET}4.31{RET}2.874{RET}24{RET}24{RET}2.667{RET}x80{RET}7.875{RET}38.3{RET}2.52{RET}190.9{RET}184.7{RET}34.47{RET}2.326{RET}0.05725{RET}'
    [4]='abc{RET}2.057e+04{RET}30.86{RET}20.57{RET}10.29{RET}10.29{RET}1.143{RET}x2.778{RET}27.78{RET}2.314{RET}83.31{RET}709.7{RET}66.63{RET}0.1194{RET}13.81{RET}'
    [5v]='abc{RET}2667{RET}4{RET}2.667{RET}21.43{RET}21.43{RET}2.381{RET}x4.66{RET}607.6{RET}292.4{RET}0.02177{RET}32.46{RET}'
    [5s]='abc{RET}7333{RET}11{RET}7.333{RET}30{RET}30{RET}3.333{RET}x190{RET}11.68{RET}61.47{RET}61.6{RET}29.93{RET}0.2659{RET}17.62{RET}'
    [6v]='abc{RET}4219{RET}6.328{RET}4.219{RET}843.8{RET}843.8{RET}93.75{RET}x8.333{RET}0.2812{RET}0.9712{RET}963.5{RET}23.66{RET}1345{RET}10.27{RET}3.185{RET}123.3{RET}'
    [6s]='abc{RET}1500{RET}2.25{RET}1.5{RET}300{RET}300{RET}33.33{RET}x8.929{RET}125{RET}0.25{RET}0.9{RET}7.2{RET}60.48{RET}9.385{RET}2261{RET}7.317{RET}1.404{RET}135.6{RET}'
)
views='{UP}{DOWN}{LEFT}{RIGHT}'
for scheme in c full bw wb black; do
    prefix=${schemes[$scheme]}
    for lesson in "${lessons[@]}"; do
        sample=m
        [ "$lesson" = 4 ] && sample='m{RIGHT}'
        corpus+=("$scheme-$lesson-sample ${prefix}${lesson}${sample}${views}{F1}x{RET}{RET}")
        corpus+=("$scheme-$lesson-own ${prefix}${lesson}w${own[$lesson]}${views}{RET}")
        corpus+=("$scheme-$lesson-undefined ${prefix}${lesson}w${undefined[$lesson]}x${views}{RET}")
        task='ü42{RET}'
        [ "$lesson" = 4 ] && task+='{RIGHT}'
        corpus+=("$scheme-$lesson-exercise ${prefix}${lesson}${task}${exercise[$lesson]}x${views}{RET}")
    done
    corpus+=("$scheme-screens ${prefix}{F1}x{F2}xu{RIGHT}{LEFT}{RIGHT}{RET}s{UP}{DOWN}{UP}{RET}fx0n0j")
done
# The gallery's pages, each reached as the gallery reaches it.
for lesson in "${lessons[@]}"; do
    corpus+=("gallery-$lesson ${lesson}m{UP}{DOWN}{RIGHT}{LEFT}")
done
corpus+=("gallery-menus f{RET}fsfwfffcf")
corpus+=("gallery-overview u{RIGHT}5m{RET}u{LEFT}6{RET}")
corpus+=("gallery-stabilisation s{DOWN}{UP}{DOWN}4xs1{RET}")
corpus+=("gallery-v-s-choice 5x5s{RET}6V0n")
# The long tour of tools/speed.sh: every screen in one run, lessons started from the overview
# and the stabilisation lesson, and the message pages over lessons.
tour='{F1}x{F2}xfsfwfff{RET}fcfx5x6V0n'
tour+="u{RIGHT}{LEFT}{RIGHT}5m${views}{RET}uxs{UP}{DOWN}{UP}1m${views}{RET}s4xs{RET}"
for lesson in "${lessons[@]}"; do
    sample=m
    [ "$lesson" = 4 ] && sample='m{RIGHT}'
    tour+="${lesson}{RIGHT}${sample}${views}{F1}x{RET}${lesson}w${own[$lesson]}${views}{F2}x{RET}"
done
tour+='{UP}{DOWN}0{RET}'
corpus+=("tour $tour")

if [ "$mode" = list ]; then
    printf '%s\n' "${corpus[@]}"
    exit 0
fi

# ---- Rendering: each script with a shot before every key ("k000", "k001", ...).
with_shots() {
    local keys=$1 out="" token n=0
    while [ -n "$keys" ]; do
        if [ "${keys:0:1}" = "{" ]; then
            token=${keys%%\}*}\}
        else
            token=${keys:0:1}
        fi
        keys=${keys:${#token}}
        printf -v out '%s{SHOT k%03d}%s' "$out" "$n" "$token"
        n=$((n + 1))
    done
    printf '%s{SHOT k%03d}' "$out" "$n"
}

rm -rf "$work"
mkdir -p "$work/runs"
render() {
    local name=$1 keys=$2 status=0
    "$binary" --headless --keys "$(with_shots "$keys")" --out "$work/runs/$name" \
        </dev/null >/dev/null 2>"$work/runs/$name.stderr" || status=$?
    echo "$status" >"$work/runs/$name.status"
}
jobs=$(nproc)
for entry in "${corpus[@]}"; do
    render "${entry%% *}" "${entry#* }" &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait

# ---- The manifest: per run its exit status, then "run/artefact sha256" sorted by name.
actual=$work/manifest.txt
{
    echo "# Screen manifest: tools/manifest.sh write (rewritten with GS_UPDATE_GOLDEN=1, never edited)"
    for entry in "${corpus[@]}"; do
        name=${entry%% *}
        echo "$name/status $(cat "$work/runs/$name.status")"
        (cd "$work/runs" && find "$name" -type f \( -name '*.png' -o -name '*.txt' -o -name '*.kit' \) \
             -print0 | sort -z | xargs -0 sha256sum | awk '{ print $2, $1 }')
    done
} >"$actual"
count=$(grep -c '\.png ' "$actual" || true)

if [ "$mode" = write ]; then
    cp "$actual" "$manifest"
    echo "manifest: $count screens of ${#corpus[@]} runs written to $manifest"
    exit 0
fi
if cmp -s "$actual" "$manifest"; then
    echo "manifest: $count screens of ${#corpus[@]} runs as in $manifest"
    exit 0
fi
echo "manifest: the screens differ from $manifest (${#corpus[@]} runs, $count screens)" >&2
diff "$manifest" "$actual" | grep '^[<>]' | head -20 >&2 || true
# The first differing screen of each run (at most five runs), beside the screen before it.
shown=0
declare -A seen=()
while read -r artefact _; do
    run=${artefact%%/*}
    [ -n "${seen[$run]:-}" ] && continue
    seen[$run]=1
    shot=${artefact#*/}
    shot=${shot%.*}
    picture=$work/runs/$run/$shot.png
    [ -f "$picture" ] || continue
    number=${shot#k}
    previous=$work/runs/$run/k$(printf '%03d' $((10#$number > 0 ? 10#$number - 1 : 0))).png
    side=$work/diff-$run-$shot.png
    if command -v convert >/dev/null; then
        convert "$previous" "$picture" +append "$side"
    else
        cp "$picture" "$side"
    fi
    echo "first differing screen of run $run: $shot ($side: the screen before it, then it)" >&2
    shown=$((shown + 1))
    [ "$shown" -ge 5 ] && break
done < <(diff "$manifest" "$actual" | sed -n 's/^> //p')
exit 1
