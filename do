#!/usr/bin/env bash
# Set-up, build and run in one step.
# Usage: ./do play [game options] | ./do test | ./do build | ./do web [port] [--lan] | ./do web-test
# Installs the Debian packages that are missing (through sudo when not root), configures and
# builds incrementally in build/, then starts the game or runs the test suite. The web commands
# build the browser version into build-web/ and serve it on this machine, or play it in headless
# Chromium with touch input.
# BLOCKISLE_BUILD_DIR picks another build folder, BLOCKISLE_CMAKE_OPTIONS adds CMake options.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libglm-dev libimgui-dev libstb-dev
          libepoxy-dev libgl1-mesa-dri libegl-dev libgl-dev nlohmann-json3-dev libgtest-dev libgmock-dev
          googletest libbenchmark-dev libcxxopts-dev
          clang-14 libclang-rt-14-dev)
# The browser build: emscripten, the header-only libraries it shares with the desktop, the keyring
# that checks the SDL2 and Dear ImGui source packages; the browser test adds Chromium.
WEB_PACKAGES=(cmake ninja-build emscripten debian-archive-keyring python3 libglm-dev nlohmann-json3-dev
              libstb-dev libcxxopts-dev)
WEB_TEST_PACKAGES=(chromium)
BUILD_DIR=${BLOCKISLE_BUILD_DIR:-build}
WEB_DIR=${BLOCKISLE_WEB_DIR:-build-web}
JOBS=${BLOCKISLE_JOBS:-$(nproc)}

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${#missing[@]} packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    # Asks for the password (if any) here, on the terminal, before the output goes to the log.
    [ -n "$sudo" ] && sudo -v
    # apt's and dpkg's progress goes to a log, shown only when the install fails.
    mkdir -p "$BUILD_DIR"
    local log="$BUILD_DIR/apt-install.log"
    if ! { $sudo apt-get update -q &&
           $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"; } \
           >"$log" 2>&1 </dev/null; then
        tail -n 20 "$log" >&2
        echo "Package install failed; the whole log is $log" >&2
        exit 1
    fi
}

configure_and_build() {
    # Extra CMake options, e.g. BLOCKISLE_CMAKE_OPTIONS=-DBLOCKISLE_WERROR=ON (as CI does); given
    # for a folder already configured, they are applied to it.
    local extra=()
    read -ra extra <<<"${BLOCKISLE_CMAKE_OPTIONS:-}"
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}"
    elif [ ${#extra[@]} -gt 0 ]; then
        cmake -S . -B "$BUILD_DIR" "${extra[@]}" >/dev/null
    fi
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

web_build() {
    install_missing "${WEB_PACKAGES[@]}"
    # Debian's emscripten finds its JavaScript tools (acorn, terser) among Debian's node modules.
    export NODE_PATH=/usr/share/nodejs BLOCKISLE_JOBS=$JOBS
    web/prepare-deps.sh "$WEB_DIR/deps"
    if [ ! -f "$WEB_DIR/game/build.ninja" ]; then
        emcmake cmake -S . -B "$WEB_DIR/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBLOCKISLE_WEB_DEPS="$(realpath -m "$WEB_DIR/deps")"
    fi
    cmake --build "$WEB_DIR/game" --parallel "$JOBS"
}

web_test() {
    local packages=("${WEB_TEST_PACKAGES[@]}")
    # Any Node.js with npm will do (Debian's, or one installed from elsewhere).
    command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
    install_missing "${packages[@]}"
    (cd web/test && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    timeout 900 node web/test/browser-test.mjs "$WEB_DIR/game/site"
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
case "$cmd" in
    play)
        install_missing "${PACKAGES[@]}"
        configure_and_build
        exec "$BUILD_DIR/app/blockisle" "$@"
        ;;
    test)
        install_missing "${PACKAGES[@]}"
        configure_and_build
        cd "$BUILD_DIR"
        exec ctest --output-on-failure --parallel "$(nproc)" --timeout 600
        ;;
    build)
        install_missing "${PACKAGES[@]}"
        configure_and_build
        ;;
    web)
        web_build
        # [port] [--lan]: --lan serves the devices on this network too, a phone on the same Wi-Fi.
        exec python3 web/serve.py "$WEB_DIR/game/site" "$@"
        ;;
    web-test)
        web_build
        web_test
        ;;
    *)
        echo "usage: ./do play [game options] | ./do test | ./do build | ./do web [port] [--lan] | ./do web-test" >&2
        exit 2
        ;;
esac
