#include "platform/runtime/EngineState.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUILayout.h"
#include "platform/gui/UiLayout.h"
#include "platform/render/FarSea.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WorldResolution.h"

namespace engine {

void EngineState::Reset() {
    Screen::SetSize(1280, 720);
    Screen::SetDpiScale(1.0f);
    Screen::SetFullScreenFlag(false);
    Screen::uncappedFrameRate = false;
    Screen::worldHidden = false;
    RenderSettings::Reset();
    FarSea::Reset();
    WorldResolution::Reset();
    GUI::color = GUI::backgroundColor = GUI::contentColor = glm::vec4(1.0f);
    GUI::skin = nullptr;
    GUI::ResetState();
    GUILayout::ResetState();
    UiLayout::Clear();
    AudioMixer::masterVolume = 1.0f;
    for (auto& volume : AudioMixer::groupVolume) volume = 1.0f;
    Log::Clear();
}

}  // namespace engine
