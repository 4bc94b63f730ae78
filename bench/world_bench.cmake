blockisle_bench(world_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/world_bench.cpp
  DEPS world lighting meshing platform test_worlds)
