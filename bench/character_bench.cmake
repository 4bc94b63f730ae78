blockisle_bench(character_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/character_bench.cpp
  DEPS character world lighting meshing platform)
