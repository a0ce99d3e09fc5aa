#!/usr/bin/env bash
# The program in the browser: installs what is missing, builds the page
# build-web/grundschaltungen.html (one file, everything inside) and serves build-web/ at
# http://127.0.0.1:8000/ until stopped with Ctrl+C. ./web.sh --build only builds.
set -euo pipefail
cd "$(dirname "$0")"
build_only=0
case "${1:-}" in
    "") ;;
    --build) build_only=1 ;;
    --help | -h)
        echo "Aufruf: ./web.sh [--build]"
        echo "Installiert fehlende Pakete, baut build-web/grundschaltungen.html (eine Datei mit"
        echo "allem) und zeigt sie unter http://127.0.0.1:8000/ an, bis Strg+C gedrückt wird."
        echo "  --build   nur bauen"
        exit 0 ;;
    *) echo "web.sh: unbekannte Angabe \"$1\" (Hilfe mit --help)" >&2; exit 2 ;;
esac
source tools/packages.sh
gs_install_packages "${GS_WEB_PACKAGES[@]}"
gs_emscripten_env

# The fonts come from the native build's converter.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGS_SANITIZE=OFF >/dev/null
cmake --build build --target gs_fonts -j "$(nproc)" >/dev/null
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DGS_NATIVE_BUILD_DIR="$PWD/build" >/dev/null
cmake --build build-web -j "$(nproc)" >/dev/null
page=build-web/grundschaltungen.html
echo "$page: $(stat -c %s "$page") Bytes"
if [ "$build_only" = 1 ]; then
    exit 0
fi
exec node web/serve.mjs build-web 8000
