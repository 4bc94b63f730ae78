# BLOCKISLE_FUZZ: build everything for libFuzzer (clang only), with AddressSanitizer and
# UndefinedBehaviorSanitizer, so that the targets in fuzz/ see faults in the code they reach.
option(BLOCKISLE_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(BLOCKISLE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BLOCKISLE_FUZZ needs clang, e.g. -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
