#!/usr/bin/env bash
# The README's pictures of a handout: pages 1 and 2 of lesson 1's handout with own values,
# rendered with pdftoppm (poppler-utils) at 105 dpi (the screens at about their own pixel size) into docs/handout-page-1.png and
# docs/handout-page-2.png. Run it after a page of the handout has changed and commit the
# pictures it rewrites.
#   tools/handout_pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${GS_BINARY:-build/grundschaltungen}
if ! [ -x "$binary" ]; then
    echo "$binary is missing: build first" >&2
    exit 2
fi
pdf=build/handout-pictures.pdf
"$binary" --handout 1 --values '12;2;280;;0,62;20;4;20' --out "$pdf"
pdftoppm -r 105 -png -f 1 -l 2 "$pdf" docs/handout-page
echo "docs/handout-page-1.png docs/handout-page-2.png written"
