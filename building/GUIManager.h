#pragma once

#include <string_view>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

// Pauses and resumes the game. Escape sends "OnPause" or "OnResume" to every component of this
// object; the time scale is the only pause state (paused at 0.1 or less). Tab frees the pointer
// without pausing.
class GUIManager : public engine::Component {
  public:
    static constexpr float kPausedTimeScale = 0.0001f;
    static constexpr float kPauseThreshold = 0.1f;

    // The cached manager; the scene's one is looked up when none is cached or it is gone.
    static GUIManager* guimanager(const engine::Scene& scene);
    // Whether the engine's game time stands still (paused, or dead).
    static bool IsPause(const engine::Engine& engine);
    static bool IsPlaying(const engine::Engine& engine) { return !IsPause(engine); }

    void Start() override;
    void Update() override;
    void OnMessage(std::string_view name) override;

    void OnPause();
    void OnResume();

  private:
    static inline engine::Handle<GUIManager> _guiManager;
};
