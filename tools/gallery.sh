#!/usr/bin/env bash
# The gallery: renders every page of the program to docs/gallery/*.png through the headless mode
# and writes docs/gallery/index.md, which lists them all; the README shows a few of them.
#
#   tools/gallery.sh [FOLDER]   (build first, for example with ./run.sh --version)
#
# FOLDER defaults to docs/gallery; GS_BINARY names another build of the program. Only the pictures
# the README shows are kept in the repository (the exceptions in .gitignore); index.md links
# those and names the others, which the command makes, by their file names (it is the same text
# whatever FOLDER is, so that the committed one can be compared with a fresh one).
#
# Each run below is one start of the program with a key script; a picture is taken when the
# screen waits for the next key. A lesson's run also checks that the lesson exists: when its
# screen shows no lesson title, the lesson is reported as missing and its pictures are left out
# (index.md lists them all the same), and the rest of the gallery is rendered.
set -euo pipefail
# A folder or binary given by the caller is taken from the caller's folder.
gallery=$( [ $# -gt 0 ] && realpath -m "$1" || true)
binary=$( [ -n "${GS_BINARY:-}" ] && realpath -m "$GS_BINARY" || true)
cd "$(dirname "$0")/.."
gallery=${gallery:-docs/gallery}
binary=${binary:-build/grundschaltungen}

# Lessons: key script to open it, name part, caption.
lessons=(
    "1   1   Lektion 1: Emitterschaltung mit Rv zur Stromansteuerung"
    "2   2   Lektion 2: Emitterschaltung mit RE/CE zur Gleichstromgegenkopplung"
    "3   3   Lektion 3: Emitterschaltung mit Spannungs-Gegenkopplung über R1"
    "4   4   Lektion 4: Emitterschaltung mit Gleich- und Wechselstrom-Gegenkopplung"
    "5v  5v  Lektion 5v: Kollektorschaltung mit Rv zur Stromansteuerung"
    "5s  5s  Lektion 5s: Kollektorschaltung mit R1/Rq als Spannungsansteuerung"
    "6v  6v  Lektion 6v: Basisschaltung mit Rv zur Stromansteuerung"
    "6s  6s  Lektion 6s: Basisschaltung mit R1/Rq als Spannungsansteuerung"
)
# What a lesson's pictures need said about them.
declare -A lesson_notes=(
    [4]="Das Musterbeispiel zeigt hier erst die Werte; mit ↑ wird weitergerechnet, das fertige Lösungsblatt steht daher im Bild des Oszillogramms."
)
# The pages of a lesson: keys that lead from the previous page to it, name part, caption. The
# explanation is the screen at the choice of example; "m" computes the sample example; the
# arrow keys then open their pages in the hint panel of the finished sheet.
lesson_pages=(
    "-        explanation         Erklärung"
    "m        sample              Musterbeispiel"
    "{UP}     oscillogram         Oszillogramm"
    "{DOWN}   frequency-response  Frequenzgang"
    "{RIGHT}  hints               Auswahlkriterien"
    "{LEFT}   formulas            Formelzusammenstellung"
)
# The other screens, one run per line: name, keys that lead to it from the start ("-": none),
# caption.
others=(
    "menu-white-background -         Hauptmenü, Hintergrund weiß, sonst farbig (c, beim Start)"
    "menu-full-colours     f{RET}    Hauptmenü in vollen Farben (RETURN)"
    "menu-black-on-white   fs        Hauptmenü, Druckfarben Schwarz auf Weiß (s)"
    "menu-white-on-black   fw        Hauptmenü, Druckfarben Weiß auf Schwarz (w)"
    "menu-black-background ff        Hauptmenü, Hintergrund schwarz, sonst farbig (f)"
    "colour-menu           f         Farbauswahl (f)"
    "notes                 {F1}      Hinweise zum Programm (F1)"
    "print-advice          {F2}      Hinweise zum Drucken (F2)"
    "overview-rv           u         Schaltungsübersicht mit den Varianten 5v und 6v (u)"
    "overview-divider      u{RIGHT}  Schaltungsübersicht mit den Varianten 5s und 6s (→)"
    "stabilisation-1       s         Temperaturstabilisierung, Seite 1 (s)"
    "stabilisation-2       s{DOWN}   Temperaturstabilisierung, Seite 2 (↓)"
    "exercise-progress     1ü42{RET}1{RET}1.35{RET}  Üben (ü): Lektion 1, Aufgabe 42, Ra beim ersten Versuch richtig, Ib mit falscher Zehnerpotenz"
    "exercise-score        1ü42{RET}1{RET}1.35{RET}13.5{RET}650{RET}693{RET}2.5{RET}1{RET}4{RET}x3.36{RET}0.95{RET}186{RET}  Üben: dieselbe Aufgabe fertig, mit ihren Zeichen und Punkten"
)

if ! [ -x "$binary" ]; then
    echo "$binary fehlt: erst bauen, zum Beispiel mit ./run.sh --version" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$gallery"
rm -f "$gallery"/*.png

# One run: key script, folder; the program's own failure stops the gallery.
run() {
    "$binary" --headless --keys "$1" --out "$2" </dev/null
}

# The pictures the repository keeps (the README's).
declare -A kept=()
while read -r picture; do
    kept[$picture]=1
done < <(sed -n 's#^!/docs/gallery/\(.*\.png\)$#\1#p' .gitignore)

# An index line: caption and picture; linked when the repository has the picture.
entry() {
    if [ -n "${kept[$2]:-}" ]; then
        echo "- [$1]($2)"
    else
        echo "- $1: \`$2\`"
    fi
}

index=("# Galerie" ""
       "Alle Seiten des Programms, headless gerendert mit \`tools/gallery.sh\` (640 × 480, 1:1)."
       "Im Repository liegen nur die Bilder, die das README zeigt; sie sind verlinkt. Die übrigen"
       "stehen mit ihrem Dateinamen da: \`tools/gallery.sh\` legt sie alle in diesem Ordner an."
       "")
count=0
missing=()

for entry in "${lessons[@]}"; do
    read -r keys id caption <<<"$entry"
    script=""
    for page in "${lesson_pages[@]}"; do
        read -r step name _ <<<"$page"
        [ "$step" = "-" ] && step=$keys
        script+="$step{SHOT lesson$id-$name}"
    done
    index+=("## $caption" "")
    if [ -n "${lesson_notes[$id]:-}" ]; then
        index+=("${lesson_notes[$id]}" "")
    fi
    for page in "${lesson_pages[@]}"; do
        read -r _ name pagecaption <<<"$page"
        index+=("$(entry "$pagecaption" "lesson$id-$name.png")")
    done
    index+=("")
    run "$script" "$work/lesson$id"
    # A lesson's screen starts with its title in font 34 at (5, 0).
    if ! grep -q '^5 0 34 ' "$work/lesson$id/lesson$id-explanation.kit"; then
        echo "Lektion $id fehlt im Programm: ihre Seiten werden übersprungen."
        missing+=("$id")
        continue
    fi
    for page in "${lesson_pages[@]}"; do
        read -r _ name _ <<<"$page"
        cp "$work/lesson$id/lesson$id-$name.png" "$gallery/lesson$id-$name.png"
        count=$((count + 1))
    done
done

index+=("## Hauptmenü, Übersicht, Stabilisierung, Hinweise" "")
for entry in "${others[@]}"; do
    read -r name keys caption <<<"$entry"
    [ "$keys" = "-" ] && keys=""
    run "$keys{SHOT $name}" "$work/$name"
    cp "$work/$name/$name.png" "$gallery/$name.png"
    index+=("$(entry "$caption" "$name.png")")
    count=$((count + 1))
done

printf '%s\n' "${index[@]}" >"$gallery/index.md"
echo "$count Bilder in $gallery/, Verzeichnis $gallery/index.md"
if [ ${#missing[@]} -gt 0 ]; then
    echo "Nicht gerendert (fehlen im Programm): Lektion ${missing[*]}"
fi
