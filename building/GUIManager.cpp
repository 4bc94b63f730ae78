#include "building/GUIManager.h"

#include "options/OptionsScreen.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

GUIManager* GUIManager::guimanager(const engine::Scene& scene) {
    if (!_guiManager) {
        if (auto* found = scene.FindObjectOfType<GUIManager>(true))
            _guiManager = found->handle<GUIManager>();
    }
    return _guiManager.get();
}

bool GUIManager::IsPause(const engine::Engine& engine) {
    return engine.time().timeScale <= kPauseThreshold;
}

void GUIManager::Start() {
    engine().input().cursorVisible = false;
}

void GUIManager::Update() {
    engine::Input& in = engine().input();
    if (in.GetKeyDown(engine::Key::Tab)) {
        in.cursorVisible = true;
        in.cursorLock = engine::Input::CursorLock::None;
    }
    // Over the pause screen the options screen takes Escape and resumes through the pause screen.
    if (in.GetKeyDown(engine::Key::Escape) && !OptionsScreen::TookEscape(engine().frameCount()))
        gameObject().SendMessage(IsPlaying(engine()) ? "OnPause" : "OnResume");
    if (!in.cursorVisible) in.cursorLock = engine::Input::CursorLock::Locked;
}

void GUIManager::OnMessage(std::string_view name) {
    if (name == "OnPause") OnPause();
    if (name == "OnResume") OnResume();
}

void GUIManager::OnPause() {
    engine::Input& in = engine().input();
    in.cursorVisible = true;
    in.cursorLock = engine::Input::CursorLock::None;
    engine().SetTimeScale(kPausedTimeScale);
}

void GUIManager::OnResume() {
    engine::Input& in = engine().input();
    in.cursorVisible = false;
    in.cursorLock = engine::Input::CursorLock::Locked;
    engine().SetTimeScale(1.0f);
}
