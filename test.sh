#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once with warnings as errors
# (build/), once under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/); then
# the WebAssembly build (build-web/) and its tests in Chromium (tests/web/).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh
gs_install_packages "${GS_WEB_TEST_PACKAGES[@]}" $(gs_npm_package)

jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    echo "== $dir: $*"
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=Release -DGS_WERROR=ON -DGS_SANITIZE=OFF

export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGS_WERROR=OFF -DGS_SANITIZE=ON

echo "== build-web: the page, then the browser tests"
gs_emscripten_env
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DGS_WERROR=ON \
    -DGS_NATIVE_BUILD_DIR="$PWD/build"
cmake --build build-web -j "$jobs"
npm ci --no-audit --no-fund
# One file after the other: the page's timings are measured while nothing else runs.
node --test tests/web/page.test.mjs
node --test tests/web/corpus.test.mjs

echo "== all tests passed in the native builds and in the browser"
