#!/usr/bin/env bash
# The program in the browser: installs what is missing, builds the page
# build-web/grundschaltungen.html (one file, everything inside) and serves build-web/ at
# http://127.0.0.1:8000/ (or the port of --port N) until stopped with Ctrl+C. ./web.sh --build
# only builds.
set -euo pipefail
cd "$(dirname "$0")"
build_only=0
port=8000
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build_only=1 ;;
        --port)
            if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ] || [ "$2" -gt 65535 ]; then
                echo "web.sh: --port braucht eine Portnummer von 1 bis 65535 (Hilfe mit --help)" >&2
                exit 2
            fi
            port=$((10#$2))
            shift ;;
        --help | -h)
            echo "Aufruf: ./web.sh [--build] [--port N]"
            echo "Installiert fehlende Pakete, baut build-web/grundschaltungen.html (eine Datei mit"
            echo "allem) und zeigt sie unter http://127.0.0.1:8000/ an, bis Strg+C gedrückt wird."
            echo "  --build    nur bauen"
            echo "  --port N   unter Port N statt 8000 anzeigen"
            exit 0 ;;
        *) echo "web.sh: unbekannte Angabe \"$1\" (Hilfe mit --help)" >&2; exit 2 ;;
    esac
    shift
done
source tools/packages.sh
gs_install_run_packages "${GS_WEB_PACKAGES[@]}"
gs_emscripten_env

# The fonts come from the native build's converter.
# shellcheck disable=SC2046 # the options are words
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGS_SANITIZE=OFF $(gs_run_build_options) >/dev/null
cmake --build build --target gs_fonts -j "$(nproc)" >/dev/null
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DGS_NATIVE_BUILD_DIR="$PWD/build" >/dev/null
cmake --build build-web -j "$(nproc)" >/dev/null
page=build-web/grundschaltungen.html
echo "$page: $(stat -c %s "$page") Bytes"
if [ "$build_only" = 1 ]; then
    exit 0
fi
exec node web/serve.mjs build-web "$port"
