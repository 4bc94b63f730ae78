#pragma once

namespace engine {

// Frame and game time. Scaled values follow timeScale: pause sets 0.0001, death 0.
struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    // The longest frame the simulation takes in one go; longer frames are slowed down.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    float deltaTime = 0;  // scaled; fixedDeltaTime inside a physics step
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = kFixedDeltaTime;
    double time = 0;  // scaled game time
    double unscaledTime = 0;
    float timeScale = 1;
    bool inFixedStep = false;
    // Frames follow a wall clock (a window on a display); headless and off-screen runs step
    // fixed frames, and work that would fill spare wall time keeps a fixed pace there instead.
    bool wallClock = false;
};

}  // namespace engine
