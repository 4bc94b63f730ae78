#include "world/Vector2i.h"
#include "world/Vector3i.h"

std::string Vector3i::ToString() const {
    return "Vector3i(" + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) +
           ")";
}

std::string Vector2i::ToString() const {
    return "Vector2i(" + std::to_string(x) + " " + std::to_string(y) + ")";
}
