include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)

# blockisle_library(NAME SOURCES a.cpp b.cpp DEPS other libs)
# A static library of one source folder; the repository root is the include root,
# so headers are included as "world/Map.h".
function(blockisle_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  blockisle_unity_alone(${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# blockisle_test(NAME [ENGINE_ONLY] SOURCES ... DEPS ...)
# One GoogleTest program per tests/ folder; every TEST becomes a ctest case. Every test starts
# and ends with the process state of a fresh process (tests/TestMain.cpp): the whole game's, or
# with ENGINE_ONLY, for the engine layer's programs that link no game code, the engine layer's.
function(blockisle_test name)
  cmake_parse_arguments(ARG "ENGINE_ONLY" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp)
  blockisle_unity_alone(${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE BLOCKISLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(ARG_ENGINE_ONLY)
    target_compile_definitions(${name} PRIVATE BLOCKISLE_ENGINE_TESTS)
    target_link_libraries(${name} PRIVATE platform_runtime)
  else()
    target_link_libraries(${name} PRIVATE scenes)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# blockisle_bench(NAME [OWN_MAIN] SOURCES ... DEPS ...)
# Built by the `bench` target (and ./do build), not by the default build the game and the tests
# need. OWN_MAIN: the program brings its own main() (to close a window before exit, say).
function(blockisle_bench name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  blockisle_unity_alone(${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  endif()
  add_dependencies(bench ${name})
endfunction()
