blockisle_bench(render_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/render_bench.cpp
  DEPS scenes timeofday creatures generation meshing world lighting survival platform)
