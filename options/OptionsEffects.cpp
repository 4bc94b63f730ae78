#include "options/OptionsEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "options/Options.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/input/InputTuning.h"
#include "platform/render/WorldResolution.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"

OptionsEffects* OptionsEffects::Install(engine::Engine& engine) {
    engine::GameObject* object = engine.scene().Create("Options");
    engine.scene().DontDestroyOnLoad(object);
    return object->AddComponent<OptionsEffects>();
}

void OptionsEffects::Apply(const Options& o, engine::Engine& engine) {
    engine::InputTuning tuning;
    tuning.mouseLook = o.sensitivityMouse() / kBaseSensitivity;
    tuning.touchLook = o.sensitivityTouch() / kBaseSensitivity;
    tuning.controllerLook = o.sensitivityController() / kBaseSensitivity;
    tuning.touchSize = o.touchSize();
    tuning.touchOpacity = o.touchOpacity();
    engine.input().Tune(tuning);
    engine.input().invertLookY = o.invertLook();

    engine::AudioMixer::masterVolume = o.volumeMaster();
    engine::AudioMixer::groupVolume[engine::AudioMixer::kAmbient] = o.volumeAmbient();
    engine::AudioMixer::groupVolume[engine::AudioMixer::kEffects] = o.volumeEffects();

    engine::WorldResolution::scale = o.renderScale();

    // The view the player sees: the main camera and whichever camera draws instead of it.
    if (engine::Camera* c = engine::Camera::main(engine.scene())) c->fieldOfView = o.fov();
    if (engine::Camera* c = engine::Camera::current(engine.scene())) c->fieldOfView = o.fov();
}

void OptionsEffects::Update() {
    Apply(Options::Current(), engine());
    // Real time, so the readout stays honest while the game is paused.
    elapsed_ += engine().time().unscaledDeltaTime;
    ++frames_;
    if (elapsed_ >= 0.5f) {
        fps_ = static_cast<float>(frames_) / elapsed_;
        elapsed_ = 0.0f;
        frames_ = 0;
    }
}

void OptionsEffects::OnGUI() {
    const Options& o = Options::Current();
    if (!o.showFps() || fps_ <= 0.0f) return;
    engine::GUIStyle style = engine::GUI::currentSkin().label;
    style.fontSize = 16.0f * o.uiScale();
    engine::GUIStyle back;
    back.background = {0.0f, 0.0f, 0.0f, 0.5f};
    const std::string text = std::to_string(static_cast<int>(std::lround(fps_))) + " fps";
    const glm::vec2 size = style.CalcSize(text);
    const float margin = 6.0f * o.uiScale();
    const float x = static_cast<float>(engine::Screen::width()) - size.x - margin;
    engine::GUI::Box(
        engine::Rect(x - margin * 0.5f, margin * 0.5f, size.x + margin, size.y + margin), {}, back);
    engine::GUI::Label(engine::Rect(x, margin, size.x, size.y), text, style);
}
