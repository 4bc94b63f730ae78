# BLOCKISLE_FUZZ: build everything for libFuzzer (clang only), with AddressSanitizer and
# UndefinedBehaviorSanitizer, so that the targets in fuzz/ see faults in the code they reach.
option(BLOCKISLE_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(BLOCKISLE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BLOCKISLE_FUZZ needs clang, e.g. -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # libFuzzer's own advice for its builds, whatever the build type: -O1 runs nearly as many
  # inputs a second as -O2 for less compiling, and line tables are all a report's stack needs.
  add_compile_options(-O1 -gline-tables-only)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
