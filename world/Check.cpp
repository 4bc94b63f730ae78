#include "world/Check.h"

#include <cstdio>
#include <cstdlib>

void WorldIndexFailure(const std::string& message) {
    std::fprintf(stderr, "index error: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}
