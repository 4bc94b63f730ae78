#include "platform/runtime/Engine.h"

#include <cstdio>
#include <cstdlib>

// The lookup of the running engine, which every component uses. It lives in scene/ so that the
// scene library links without runtime/; the engine's constructor and destructor set it.
namespace engine {
namespace detail {
Engine* g_current = nullptr;
}
using detail::g_current;

Engine& Engine::Current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no engine is running\n");
        std::abort();
    }
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

Engine& Scene::engine() const {
    if (!engine_) {
        std::fprintf(stderr, "engine: scene '%s' has no engine\n", name_.c_str());
        std::abort();
    }
    return *engine_;
}

}  // namespace engine
