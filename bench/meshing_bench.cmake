blockisle_bench(meshing_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/meshing_bench.cpp
  DEPS meshing world lighting platform test_worlds)
