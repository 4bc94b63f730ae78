blockisle_bench(creatures_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/creatures_bench.cpp
  DEPS scenes)
