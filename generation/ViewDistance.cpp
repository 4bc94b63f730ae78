#include "generation/ViewDistance.h"

#include <algorithm>

#include "generation/WorldGenerator.h"

int ViewDistance::FollowRadius(int viewDistance) {
    return viewDistance <= 0 ? WorldGenerator::FOLLOW_RADIUS : viewDistance;
}

float ViewDistance::FogEnd(int viewDistance) {
    if (viewDistance <= 0) return 0.0f;
    // A missing column's near edge can be as close as r columns less the camera's offset from its
    // column's middle and that column's half diagonal (about 23 blocks together); 12 covers the
    // usual case and keeps small radii from closing the fog in on the player.
    constexpr float kColumn = 16.0f;
    return std::max(kColumn * static_cast<float>(viewDistance) - 12.0f, kColumn);
}
