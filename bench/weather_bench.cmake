blockisle_bench(weather_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/weather_bench.cpp
  DEPS scenes weather timeofday platform)
