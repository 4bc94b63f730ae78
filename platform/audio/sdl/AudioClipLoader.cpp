#include "platform/audio/sdl/AudioClipLoader.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error) {
    SDL_AudioSpec format;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buf, &len)) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS,
                          format.channels, format.freq) < 0) {
        SDL_FreeWAV(buf);
        error = path + ": unsupported sample format";
        return nullptr;
    }
    std::vector<Uint8> work(size_t(len) * size_t(std::max(1, cvt.len_mult)));
    std::copy_n(buf, len, work.begin());
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = int(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(len);
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return AudioClip::FromSamples(std::filesystem::path(path).stem().string(), std::move(samples),
                                  format.channels, format.freq);
}

std::shared_ptr<AudioClip> LoadOgg(const std::string& path, std::string& error) {
    int channels = 0, rate = 0;
    short* data = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
    if (frames < 0 || !data) {
        error = path + ": not a readable Ogg Vorbis file";
        return nullptr;
    }
    std::vector<float> samples(size_t(frames) * size_t(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(data[i]) / 32768.0f;
    std::free(data);
    return AudioClip::FromSamples(std::filesystem::path(path).stem().string(), std::move(samples),
                                  channels, rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipLoader::Load(const std::string& path, std::string& error) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".wav") return LoadWav(path, error);
    if (ext == ".ogg") return LoadOgg(path, error);
    error = path + ": only .wav and .ogg sounds are read";
    return nullptr;
}

}  // namespace engine
