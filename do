#!/usr/bin/env bash
# Set-up, build and run in one step. Usage: ./do play [game options] | ./do test | ./do build
# Installs the Debian packages that are missing (through sudo when not root), configures and
# builds incrementally in build/, then starts the game or runs the test suite.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libglm-dev libimgui-dev libstb-dev
          libepoxy-dev libgl1-mesa-dri libegl-dev libgl-dev nlohmann-json3-dev libgtest-dev libgmock-dev
          googletest libbenchmark-dev libcxxopts-dev
          clang-14 libclang-rt-14-dev)
BUILD_DIR=${BLOCKISLE_BUILD_DIR:-build}

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure_and_build() {
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
case "$cmd" in
    play)
        install_missing
        configure_and_build
        exec "$BUILD_DIR/app/blockisle" "$@"
        ;;
    test)
        install_missing
        configure_and_build
        cd "$BUILD_DIR"
        exec ctest --output-on-failure --parallel "$(nproc)" --timeout 600
        ;;
    build)
        install_missing
        configure_and_build
        ;;
    *)
        echo "usage: ./do play [game options] | ./do test | ./do build" >&2
        exit 2
        ;;
esac
