#include "platform/core/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    // A minimised window reports 0 x 0; keep a drawable size so aspect ratios stay finite.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

}  // namespace engine
