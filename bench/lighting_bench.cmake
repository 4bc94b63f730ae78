blockisle_bench(lighting_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/lighting_bench.cpp
  DEPS lighting world meshing platform test_worlds)
