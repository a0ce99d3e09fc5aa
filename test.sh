#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once with warnings as errors
# (build/), once under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/); then
# the WebAssembly build (build-web/) and its tests in Chromium (tests/web/). Each phase says
# when it starts and how long it took. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
    "") ;;
    --help | -h)
        echo "Aufruf: ./test.sh"
        echo "Installiert fehlende Pakete (Debian, mit apt-get als root; sonst nennt es die eine"
        echo "nötige Zeile sudo apt-get install …) und prüft dann in vier Abschnitten:"
        echo "  1. normaler Bau (build/, Warnungen als Fehler) und alle Tests"
        echo "  2. Bau mit AddressSanitizer und UndefinedBehaviorSanitizer (build-sanitize/)"
        echo "     und noch einmal alle Tests"
        echo "  3. die Fassung für den Browser (build-web/grundschaltungen.html)"
        echo "  4. ihre Tests in Chromium (tests/web/)"
        echo "Jeder Abschnitt meldet Beginn und Dauer. Der erste Lauf dauert auf 15 Kernen etwa"
        echo "5 Minuten, auf einem Laptop mit wenigen Kernen ein Mehrfaches; spätere Läufe bauen nur"
        echo "neu, was sich geändert hat. Endet mit einem Status ungleich 0, sobald etwas fehlschlägt."
        exit 0 ;;
    *) echo "test.sh: unbekannte Angabe \"$1\" (Hilfe mit --help)" >&2; exit 2 ;;
esac
source tools/packages.sh
gs_install_packages "${GS_WEB_TEST_PACKAGES[@]}" $(gs_npm_package)

jobs=$(nproc)
started=$(date +%s)

# A phase: its number and name, then the command; says when it starts and how long it took.
phase_start=0
phase() {
    phase_start=$(date +%s)
    echo
    echo "== $1 ($(date +%H:%M:%S))"
}
phase_done() {
    local seconds=$(($(date +%s) - phase_start))
    echo "== $1: fertig nach $((seconds / 60)) min $((seconds % 60)) s"
}

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DGS_TESTS=ON -DGS_BENCHMARKS=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

phase "1/4 normaler Bau und Tests (build/)"
run_suite build -DCMAKE_BUILD_TYPE=Release -DGS_WERROR=ON -DGS_SANITIZE=OFF
phase_done "1/4 normaler Bau und Tests"

phase "2/4 Bau und Tests unter AddressSanitizer und UndefinedBehaviorSanitizer (build-sanitize/)"
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGS_WERROR=OFF -DGS_SANITIZE=ON
phase_done "2/4 Sanitizer-Bau und Tests"

phase "3/4 Bau der Fassung für den Browser (build-web/)"
gs_emscripten_env
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DGS_WERROR=ON \
    -DGS_NATIVE_BUILD_DIR="$PWD/build"
cmake --build build-web -j "$jobs"
phase_done "3/4 Bau für den Browser"

phase "4/4 Tests im Browser (Chromium, tests/web/)"
npm ci --no-audit --no-fund
# One file after the other: the page's timings are measured while nothing else runs.
node --test tests/web/page.test.mjs
node --test tests/web/screens.test.mjs
node --test tests/web/corpus.test.mjs
phase_done "4/4 Tests im Browser"

total=$(($(date +%s) - started))
echo
echo "== alle Tests bestanden, in den beiden Bauarten und im Browser" \
     "($((total / 60)) min $((total % 60)) s)"
