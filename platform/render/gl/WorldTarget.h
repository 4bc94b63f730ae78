#pragma once

#include <string>

#include "platform/render/WorldResolution.h"
#include "platform/render/gl/Shader.h"

namespace engine {

// Where the 3D world is drawn when it is drawn smaller than the screen (WorldResolution): an
// offscreen colour and depth target of the world's size, scaled up over the whole screen with
// bilinear filtering once the world is done. At full size the world goes straight to the screen
// and this costs nothing.
class WorldTarget {
  public:
    WorldTarget() = default;
    ~WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;

    // Needs a current GL context.
    bool Init(std::string& error);
    // Binds what the world of `world` pixels is drawn into on a screen of `screen` pixels.
    void Begin(WorldResolution::Size world, WorldResolution::Size screen);
    // Scales an offscreen world up onto the screen; leaves the screen bound, its whole area the
    // viewport, ready for the interface.
    void End();

  private:
    bool Resize(WorldResolution::Size size);
    void Release();

    Shader shader_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    WorldResolution::Size size_{0, 0}, screen_{0, 0};
    bool offscreen_ = false;
};

}  // namespace engine
