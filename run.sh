#!/usr/bin/env bash
# Installs what is missing for the program (not the test tools: those are test.sh's), builds it
# (Release, into build/) and starts it; arguments go to the program (for example
# ./run.sh --scale 2, or ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
    echo "Aufruf: ./run.sh [Optionen]"
    echo "Installiert fehlende Pakete, baut das Programm nach build/ und startet es dort."
    echo "Die Optionen gehen an das Programm; seine Hilfe folgt."
    echo
fi
source tools/packages.sh
gs_install_run_packages

# shellcheck disable=SC2046 # the options are words
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DGS_SANITIZE=OFF $(gs_run_build_options) >/dev/null
cmake --build build --target grundschaltungen -j "$(nproc)" >/dev/null
exec build/grundschaltungen "$@"
