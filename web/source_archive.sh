#!/usr/bin/env bash
# The source the page carries (cmake/web.cmake): the tree it is built from as a tar.xz archive,
# written as base64 text for the page. The files are those git tracks, with their contents as
# they are in the working tree (uncommitted changes included); the pictures under docs/ and the
# screen manifest are left out (they are what tools/gallery.sh, tools/handout_pictures.sh,
# tools/web_screenshot.mjs and tools/manifest.sh make, and the page must stay under 2 MB). Without git (a tree unpacked from such an archive)
# every file except the build folders is taken.
#
#   web/source_archive.sh SOURCE_DIR OUTPUT PREFIX
#
# The archive is the same byte for byte for the same files (sorted names, no times or owners),
# and OUTPUT is only rewritten when it changes, so the page is not put together again for
# nothing.
set -euo pipefail
source_dir=$1
output=$2
prefix=$3
list=$(mktemp)
trap 'rm -f "$list" "$output.part"' EXIT
cd "$source_dir"
if [ "$(git rev-parse --show-toplevel 2>/dev/null || true)" = "$PWD" ]; then
    git ls-files -z --cached | while IFS= read -r -d '' file; do
        # A tracked file deleted in the working tree is not part of it.
        if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done >"$list"
else
    find . \( -path './build*' -o -path ./node_modules -o -path ./.git \) -prune -o -type f \
        -printf '%P\0' >"$list"
fi
grep -zv -e '^docs/.*\.png$' -e '^tests/screen_manifest\.txt$' "$list" >"$list.kept" || true
mv "$list.kept" "$list"
tar --create --file=- --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
    --transform "s,^,$prefix/," --no-recursion --null --files-from="$list" |
    xz -9e --threads=1 | base64 -w0 >"$output.part"
if ! cmp -s "$output.part" "$output"; then
    mv "$output.part" "$output"
fi
