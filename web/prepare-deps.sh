#!/usr/bin/env bash
# Prepares what the browser build links, in DEPS (default build-web/deps), from Debian's own
# packages: SDL2 and Dear ImGui from their source packages (fetched with apt against a private
# source list, so the machine's apt configuration is not touched), the header-only libraries
# from their installed -dev packages. Idempotent: what is there already is kept.
set -euo pipefail
DEPS=$(realpath -m "${1:-build-web/deps}")
SRC="$DEPS/src"
mkdir -p "$SRC" "$DEPS/apt/lists/partial" "$DEPS/include"
log="$DEPS/prepare.log"

fetch_sources() {
    [ -f "$SRC/.fetched" ] && return 0
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
        > "$DEPS/apt/sources.list"
    # apt's lists and its package cache stay under DEPS too.
    mkdir -p "$DEPS/apt/cache/archives/partial"
    local apto=(-o "Dir::Etc::SourceList=$DEPS/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                -o "Dir::State::Lists=$DEPS/apt/lists" -o "Dir::Cache=$DEPS/apt/cache"
                -o Debug::NoLocking=1)
    apt-get "${apto[@]}" update -qq >>"$log" 2>&1
    (cd "$SRC" && apt-get "${apto[@]}" source --download-only libsdl2 imgui >>"$log" 2>&1)
    touch "$SRC/.fetched"
}

build_sdl2() {
    [ -f "$DEPS/sdl2/lib/libSDL2.a" ] && return 0
    echo "Building SDL2 for the web (once)..."
    rm -rf "$SRC/sdl2-src" "$SRC/sdl2-build"
    mkdir -p "$SRC/sdl2-src"
    tar xzf "$SRC"/libsdl2_*.orig.tar.gz -C "$SRC/sdl2-src" --strip-components=1
    emcmake cmake -S "$SRC/sdl2-src" -B "$SRC/sdl2-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$DEPS/sdl2" >>"$log" 2>&1
    cmake --build "$SRC/sdl2-build" --parallel "${BLOCKISLE_JOBS:-$(nproc)}" >>"$log" 2>&1
    cmake --install "$SRC/sdl2-build" >>"$log" 2>&1
}

unpack_imgui() {
    [ -f "$DEPS/imgui/imgui.cpp" ] && return 0
    rm -rf "$DEPS/imgui" && mkdir -p "$DEPS/imgui"
    tar xJf "$SRC"/imgui_*.orig.tar.xz -C "$DEPS/imgui" --strip-components=1
}

link_headers() {
    # Only these folders: the rest of /usr/include is the desktop's C library, which must not mix
    # with emscripten's.
    ln -sfn /usr/include/glm "$DEPS/include/glm"
    ln -sfn /usr/include/nlohmann "$DEPS/include/nlohmann"
    ln -sfn /usr/include/stb "$DEPS/include/stb"
    ln -sfn /usr/include/cxxopts.hpp "$DEPS/include/cxxopts.hpp"
}

if ! { fetch_sources && build_sdl2 && unpack_imgui && link_headers; }; then
    echo "Preparing the web build's libraries failed; see $log" >&2
    exit 1
fi
