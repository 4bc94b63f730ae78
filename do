#!/usr/bin/env bash
# Set-up, build and run in one step.
# Usage: ./do play [game options] | ./do test | ./do build | ./do web [port] [--lan] | ./do web-test
#        | ./do setup
# Installs the Debian packages that are missing (through sudo when not root), configures and
# builds incrementally in build/ only what the command runs (the game for play, the game and the
# test programs for test, everything with the benchmarks for build), then starts the game or runs
# the test suite. The web commands build the browser version into build-web/ and serve it on this
# machine, or play it in headless Chromium with touch input. setup installs every package the
# other commands and CI use, and builds nothing.
# BLOCKISLE_BUILD_DIR picks another build folder, BLOCKISLE_CMAKE_OPTIONS adds CMake options,
# BLOCKISLE_JOBS bounds the compile jobs and parallel tests (the number of cores by default),
# BLOCKISLE_LOCK_WAIT the seconds to wait for another package manager's lock (600).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libglm-dev libimgui-dev libstb-dev
          libepoxy-dev libgl1-mesa-dri libegl-dev libgl-dev nlohmann-json3-dev libgtest-dev libgmock-dev
          googletest libbenchmark-dev libcxxopts-dev)
# Only CI and developers: the fuzz build's compiler and the format check.
DEV_PACKAGES=(clang-14 libclang-rt-14-dev clang-format-14)
# The browser build: emscripten, the header-only libraries it shares with the desktop, the keyring
# that checks the SDL2 and Dear ImGui source packages; the browser test adds Chromium.
WEB_PACKAGES=(cmake ninja-build emscripten debian-archive-keyring python3 libglm-dev nlohmann-json3-dev
              libstb-dev libcxxopts-dev)
WEB_TEST_PACKAGES=(chromium)
BUILD_DIR=${BLOCKISLE_BUILD_DIR:-build}
WEB_DIR=${BLOCKISLE_WEB_DIR:-build-web}
JOBS=${BLOCKISLE_JOBS:-$(nproc)}
LOCK_WAIT=${BLOCKISLE_LOCK_WAIT:-600}

# apt_waiting ARGS...: apt-get ARGS (as root), tried again every few seconds for at most LOCK_WAIT
# seconds while another package manager holds one of apt's locks, as the automatic updates of a
# fresh machine often do (apt-get update itself fails at once on a held lock). Says on the
# terminal that it waits.
apt_waiting() {
    local deadline=$((SECONDS + LOCK_WAIT)) said="" status
    while true; do
        status=0
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=10" "$@" \
            >"$BUILD_DIR/apt-attempt.log" 2>&1 || status=$?
        cat "$BUILD_DIR/apt-attempt.log"
        grep -q "Could not get lock" "$BUILD_DIR/apt-attempt.log" || return "$status"
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "Another package manager still held the lock after $LOCK_WAIT s; run ./do again" \
                 "when it is done (BLOCKISLE_LOCK_WAIT sets the wait)."
            return 1
        fi
        if [ -z "$said" ]; then
            echo "Another package manager holds apt's lock; waiting for it (at most $LOCK_WAIT s)..." >&3
            said=1
        fi
        sleep 5
    done
}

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
    # The terminal stays open as descriptor 3 for the note that apt waits for a lock.
    if ! { apt_waiting update -q && apt_waiting install -y -q "${missing[@]}"; } \
           3>&2 >"$log" 2>&1 </dev/null; then
        tail -n 20 "$log" >&2
        echo "Package install failed; the whole log is $log" >&2
        exit 1
    fi
}

# configure_and_build [TARGET...]: only the targets named (all of the default build when none).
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
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$BUILD_DIR" --parallel "$JOBS" "${targets[@]}"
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
    cmake --build "$WEB_DIR/game" --parallel "$JOBS" --target blockisle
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
        configure_and_build blockisle
        if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
            echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the game's window needs one." >&2
            echo "Without one: xvfb-run -a ./do play, ./do web to play in a browser elsewhere," \
                 "or build/app/blockisle --headless / --screenshot (see the README)." >&2
        fi
        exec "$BUILD_DIR/app/blockisle" "$@"
        ;;
    test)
        install_missing "${PACKAGES[@]}"
        configure_and_build
        cd "$BUILD_DIR"
        exec ctest --output-on-failure --parallel "$JOBS" --timeout 600
        ;;
    build)
        install_missing "${PACKAGES[@]}"
        configure_and_build all bench
        ;;
    setup)
        packages=("${PACKAGES[@]}" "${DEV_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}")
        command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
        install_missing "${packages[@]}"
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
        echo "usage: ./do play [game options] | ./do test | ./do build | ./do web [port] [--lan] | ./do web-test | ./do setup" >&2
        exit 2
        ;;
esac
