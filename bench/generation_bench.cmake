blockisle_bench(generation_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/generation_bench.cpp
  DEPS scenes generation meshing world lighting survival platform)
