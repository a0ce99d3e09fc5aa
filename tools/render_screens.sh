#!/usr/bin/env bash
# Renders the screens shown in the README to docs/*.png through the headless mode of the
# program (build it first, for example with ./run.sh --version). Each line of the list below is
# a picture name and the key script that leads to it; the picture is taken when the screen
# waits for the next key.
set -euo pipefail
cd "$(dirname "$0")/.."

# name         key script
screens=(
    "menu        {SHOT menu}"
)

binary=build/grundschaltungen
if ! [ -x "$binary" ]; then
    echo "$binary fehlt: erst bauen, zum Beispiel mit ./run.sh --version" >&2
    exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
mkdir -p docs
for entry in "${screens[@]}"; do
    read -r name script <<<"$entry"
    "$binary" --headless --keys "$script" --out "$out/$name"
    cp "$out/$name/$name.png" "docs/$name.png"
    echo "docs/$name.png"
done
