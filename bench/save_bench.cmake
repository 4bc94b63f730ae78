blockisle_bench(save_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/save_bench.cpp
  DEPS scenes save platform)
