blockisle_bench(options_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/options_bench.cpp
  DEPS scenes generation options platform)
