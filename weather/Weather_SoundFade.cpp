#include "weather/Weather_SoundFade.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

engine::Routine Weather_SoundFade::FadeAudio(float fTimeToFade, float fSoundVolume, Fade fadeType) {
    const float from = fadeType == Fade::IN ? 0.0f : fSoundVolume;
    const float to = fadeType == Fade::IN ? fSoundVolume : 0.0f;
    if (!(fTimeToFade > 0.0f)) {
        // No time to fade in: the end volume at once.
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->volume = to;
        co_return;
    }
    const float step = 1.0f / fTimeToFade;
    float i = 0.0f;
    do {
        const float dt = engine().time().deltaTime;
        i += dt * step;
        if (auto* source = gameObject().GetComponent<engine::AudioSource>())
            source->volume = from + (to - from) * std::clamp(i, 0.0f, 1.0f);
        co_await engine::WaitForSeconds{step * dt};
    } while (i < 1.0f);
}

void Weather_SoundFade::StartFade(float fTimeToFade, float fSoundVolume, Fade fadeType) {
    StopAllRoutines();
    StartRoutine(FadeAudio(fTimeToFade, fSoundVolume, fadeType));
}
