#include "framework/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace {
bool deviceOpen = false;

int toMixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    if (volume >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

namespace MixerDevice {

bool Open(bool headless, std::string& error) {
    if (deviceOpen) return true;
    // Headless always means the dummy driver, whatever the environment says.
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    deviceOpen = true;
    return true;
}

void Close() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool IsOpen() { return deviceOpen; }

int Play(const SoundSample& sample, bool loop, float volume) {
    if (!deviceOpen) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(sample.GetChunk());
    // Start muted and set the level before the mixer can take a sample.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) || Mix_Paused(channel)) continue;
        Mix_Volume(channel, toMixerVolume(volume));
        return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
    return -1;
}

void Halt(int channel) {
    if (deviceOpen && channel >= 0) Mix_HaltChannel(channel);
}

void Pause(int channel, bool paused) {
    if (!deviceOpen || channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void SetVolume(int channel, float volume) {
    if (deviceOpen && channel >= 0) Mix_Volume(channel, toMixerVolume(volume));
}

bool IsBusy(int channel) {
    return deviceOpen && channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace MixerDevice

boost::shared_ptr<SoundSample> SoundSample::Load(const std::filesystem::path& path, std::string& error) {
    if (!deviceOpen) {
        error = "no audio device";
        return {};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return {};
    }
    return boost::shared_ptr<SoundSample>(new SoundSample(chunk));
}

// Safe after the device closed too: the mixer then only frees the memory.
SoundSample::~SoundSample() { Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_)); }

float SoundSample::Seconds() const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency == 0) return 0;
    const auto* chunk = static_cast<const Mix_Chunk*>(chunk_);
    const int bytesPerFrame = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerFrame ? float(chunk->alen) / float(bytesPerFrame) / float(frequency) : 0;
}
