#include "framework/audio/MixerDevice.h"

#include "framework/audio/SoundStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <memory>

namespace {
bool deviceOpen = false;

// A channel playing a stream plays this silence over and over, and the
// channel's effect puts the stream's sound in its place, so that streams
// mix, pause and take their volume like any other channel.
Uint8 silence[16384];
Mix_Chunk* silentLoop = nullptr;
// The stream of each channel; only the game's thread changes these, and only
// while the channel is stopped (the mixer thread sees a stream through its
// effect, which stopping the channel removes).
std::array<std::unique_ptr<SoundStream>, MixerDevice::kChannels> streams;

void fillFromStream(int, void* out, int bytes, void* stream) {
    static_cast<SoundStream*>(stream)->Fill(static_cast<Uint8*>(out), bytes);
}

bool streamFinished(int channel) { return streams[channel] && streams[channel]->Finished(); }

// A free channel at `volume`, or -1. A stream that has played to its end
// leaves its channel free.
int freeChannel(float volume);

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
    silentLoop = Mix_QuickLoad_RAW(silence, sizeof silence);
    deviceOpen = true;
    return true;
}

void Close() {
    if (!deviceOpen) return;
    Mix_HaltChannel(-1);
    for (auto& stream : streams) stream.reset();
    Mix_FreeChunk(silentLoop);
    silentLoop = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool IsOpen() { return deviceOpen; }

int Play(const SoundSample& sample, bool loop, float volume) {
    if (!deviceOpen) return -1;
    const int channel = freeChannel(volume);
    if (channel < 0) return -1;
    return Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(sample.GetChunk()), loop ? -1 : 0);
}

int PlayStream(const std::filesystem::path& path, bool loop, float volume, std::string& error) {
    if (!deviceOpen || !silentLoop) return -1;
    std::unique_ptr<SoundStream> stream = SoundStream::Open(path, loop, error);
    if (!stream) return -1;
    const int channel = freeChannel(volume);
    if (channel < 0) return -1;
    if (!Mix_RegisterEffect(channel, fillFromStream, nullptr, stream.get())) {
        error = Mix_GetError();
        return -1;
    }
    streams[channel] = std::move(stream);
    if (Mix_PlayChannel(channel, silentLoop, -1) < 0) {
        error = Mix_GetError();
        Halt(channel);
        return -1;
    }
    return channel;
}

void Halt(int channel) {
    if (!deviceOpen || channel < 0 || channel >= kChannels) return;
    Mix_HaltChannel(channel);
    // Halting removed the channel's effect: the mixer no longer reads it.
    Mix_UnregisterAllEffects(channel);
    streams[channel].reset();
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
    return deviceOpen && channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0 && !streamFinished(channel);
}

}  // namespace MixerDevice

namespace {
int freeChannel(float volume) {
    for (int channel = 0; channel < MixerDevice::kChannels; ++channel) {
        if (streamFinished(channel)) MixerDevice::Halt(channel);
        if (Mix_Playing(channel) || Mix_Paused(channel)) continue;
        // Start muted and set the level before the mixer can take a sample.
        Mix_Volume(channel, toMixerVolume(volume));
        return channel;
    }
    return -1;
}
}  // namespace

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
