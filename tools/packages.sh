# The Debian packages that building, running and testing Grundschaltungen need, and their
# installation. Sourced by run.sh, web.sh, test.sh and the tools.
#
# To build and run the program (run.sh, GS_RUN_PACKAGES):
#   compilers and build:   build-essential cmake pkg-config
#   window, keys, sound:   libsdl2-dev
#   screen shots:          libpng-dev zlib1g-dev
#   handouts (PDF):        libcairo2-dev, fonts-dejavu-core (the pages' headings and footer)
#   fonts (converted at build time): xfonts-75dpi xfonts-100dpi console-data pcf2bdf
#
# To test it besides (test.sh and the tools, GS_TEST_PACKAGES):
#   tests, benchmark:      libgtest-dev googletest libbenchmark-dev xvfb
#   window tests:          xdotool (keys into the window), imagemagick (its picture)
#   installation test:     desktop-file-utils
#   layout test:           clang-format (the tree stays as .clang-format lays it out)
#   handout tests, README: poppler-utils (pdfinfo, pdfimages, pdftoppm)
#   netlist tests:         ngspice (the exported circuits simulated in batch mode)
# GS_PACKAGES is both.
#
# The browser build and its tests (web.sh, test.sh) add GS_WEB_PACKAGES:
#   WebAssembly compiler:  emscripten (it brings Node.js when the machine has none)
#   browser tests:         chromium, driven by puppeteer-core from npm (package-lock.json)
#
# Only tools/fuzz.sh (libFuzzer) needs clang-14 libclang-rt-14-dev (GS_FUZZ_PACKAGES); it names
# them itself.

GS_RUN_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev
                 xfonts-75dpi xfonts-100dpi console-data pcf2bdf libcairo2-dev
                 fonts-dejavu-core)
GS_TEST_PACKAGES=(libgtest-dev googletest libbenchmark-dev xvfb xdotool imagemagick
                  desktop-file-utils clang-format poppler-utils ngspice)
GS_PACKAGES=("${GS_RUN_PACKAGES[@]}" "${GS_TEST_PACKAGES[@]}")
GS_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
GS_WEB_PACKAGES=(emscripten)
GS_WEB_TEST_PACKAGES=(emscripten chromium)

# Whether every package named is installed.
gs_installed() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            return 1
        fi
    done
}

# Installs the packages named that are missing: with apt-get when run as root, otherwise prints
# the one command that installs them and stops.
gs_install() {
    local missing=() package
    for package in "$@"; do
        if ! gs_installed "$package"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# Everything for building and testing (GS_PACKAGES), and any packages named as arguments.
gs_install_packages() {
    gs_install "${GS_PACKAGES[@]}" "$@"
}

# Only what building and running the program needs (GS_RUN_PACKAGES), and any named.
gs_install_run_packages() {
    gs_install "${GS_RUN_PACKAGES[@]}" "$@"
}

# The CMake options for a build that only runs the program: the tests and benchmarks are built
# when their packages are there (a developer's build keeps them), left out otherwise.
gs_run_build_options() {
    if gs_installed "${GS_TEST_PACKAGES[@]}"; then
        echo "-DGS_TESTS=ON -DGS_BENCHMARKS=ON"
    else
        echo "-DGS_TESTS=OFF -DGS_BENCHMARKS=OFF"
    fi
}

# npm for the browser tests: Debian's package only where no npm came with the machine's Node.js
# (a Node.js of its own ships npm, and Debian's npm would not install beside it).
gs_npm_package() {
    command -v npm >/dev/null 2>&1 || echo npm
}

# Emscripten's compiler runs its JavaScript tools with the node on PATH; when that is not
# Debian's own Node.js, it finds Debian's JavaScript modules (acorn) only through NODE_PATH.
gs_emscripten_env() {
    local acorn
    acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package\.json$' || true)
    if [ -n "$acorn" ]; then
        export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
    fi
}
