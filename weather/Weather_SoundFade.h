#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

// Fades the volume of the sound source on the same object in or out over a number of seconds.
class Weather_SoundFade : public engine::Component {
  public:
    enum class Fade { IN = 0, OUT = 1 };

    // The fade itself, a routine: IN goes from 0 to `fSoundVolume`, OUT from `fSoundVolume` to
    // 0, each frame by frame time / `fTimeToFade` of the way.
    engine::Routine FadeAudio(float fTimeToFade, float fSoundVolume, Fade fadeType);
    // Starts a fade in its own routine; a fade still running is stopped first, so a fade out
    // that begins during a fade in is not undone by it.
    void StartFade(float fTimeToFade, float fSoundVolume, Fade fadeType);
    void FadeAudioIn(float fTimeToFadeIn, float fEndVolume) {
        StartFade(fTimeToFadeIn, fEndVolume, Fade::IN);
    }
    void FadeAudioOut(float fTimeToFadeIn, float fEndVolume) {
        StartFade(fTimeToFadeIn, fEndVolume, Fade::OUT);
    }
};
