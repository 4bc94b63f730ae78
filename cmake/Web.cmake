# The browser build (emcmake): the same sources against WebGL2 and SDL2 built for the web.
# BLOCKISLE_WEB_DEPS holds what `./do web` prepared: SDL2 installed for the web (lib/cmake/SDL2),
# the Dear ImGui source tree (imgui/) and include/ with the header-only Debian libraries linked in
# (glm, nlohmann, stb, cxxopts.hpp).
set(BLOCKISLE_WEB_DEPS "" CACHE PATH "Dependencies of the browser build, prepared by ./do web")
if(NOT IS_DIRECTORY "${BLOCKISLE_WEB_DEPS}/include")
  message(FATAL_ERROR "BLOCKISLE_WEB_DEPS (${BLOCKISLE_WEB_DEPS}) is not prepared: run ./do web")
endif()

find_package(SDL2 CONFIG REQUIRED PATHS "${BLOCKISLE_WEB_DEPS}/sdl2/lib/cmake/SDL2"
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARGET SDL2::SDL2 AND TARGET SDL2::SDL2-static)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()

set(_web_inc "${BLOCKISLE_WEB_DEPS}/include")
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${_web_inc}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${_web_inc}")
add_library(cxxopts::cxxopts INTERFACE IMPORTED)
target_include_directories(cxxopts::cxxopts SYSTEM INTERFACE "${_web_inc}")

# stb: the headers, and one translation unit with the implementations libstb has on the desktop.
add_library(blockisle_web_stb STATIC ${CMAKE_SOURCE_DIR}/web/stb_impl.c)
target_include_directories(blockisle_web_stb SYSTEM PUBLIC "${_web_inc}/stb")
target_compile_options(blockisle_web_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS blockisle_web_stb)
add_library(PkgConfig::SCENES_STB ALIAS blockisle_web_stb)

# Dear ImGui's core and its SDL2 and OpenGL3 backends, from Debian's source package.
set(_imgui "${BLOCKISLE_WEB_DEPS}/imgui")
add_library(blockisle_web_imgui STATIC
  ${_imgui}/imgui.cpp ${_imgui}/imgui_draw.cpp ${_imgui}/imgui_tables.cpp
  ${_imgui}/imgui_widgets.cpp ${_imgui}/backends/imgui_impl_sdl.cpp
  ${_imgui}/backends/imgui_impl_opengl3.cpp)
target_include_directories(blockisle_web_imgui SYSTEM PUBLIC ${_imgui})
target_compile_definitions(blockisle_web_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_compile_options(blockisle_web_imgui PRIVATE -w)
target_link_libraries(blockisle_web_imgui PUBLIC SDL2::SDL2)
add_library(PkgConfig::IMGUI ALIAS blockisle_web_imgui)

# WebGL2 needs no loader: a small stand-in answers the renderer's two questions to libepoxy.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_include_directories(PkgConfig::EPOXY INTERFACE ${CMAKE_SOURCE_DIR}/web/include)
add_library(OpenGL::EGL INTERFACE IMPORTED)

# C++20 names the web toolchain's library lacks (web/compat), for every target.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Routines hand over to each other by symmetric transfer, which needs WebAssembly tail calls
# (every current browser has them).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
