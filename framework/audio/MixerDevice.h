#pragma once
// The audio device and its mixing channels, on SDL_mixer. Every sound plays
// on a channel of its own, so several effects and music tracks sound
// together, each with its own volume.
#include "framework/audio/SoundSample.h"

#include <string>

namespace MixerDevice {

constexpr int kChannels = 32;

// Opens the device; `headless` uses SDL's dummy driver. False with `error`
// set when no device can be opened.
bool Open(bool headless, std::string& error);
void Close();
bool IsOpen();

// Starts the sample on a free channel at `volume` (0-1); -1 when every
// channel is busy.
int Play(const SoundSample& sample, bool loop, float volume);
void Halt(int channel);
void Pause(int channel, bool paused);
void SetVolume(int channel, float volume);
// True while the channel sounds or is paused mid-sound.
bool IsBusy(int channel);

}  // namespace MixerDevice
