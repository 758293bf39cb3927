#pragma once
// The audio device and its mixing channels, on SDL_mixer. Every sound plays
// on a channel of its own, so several effects and music tracks sound
// together, each with its own volume.
#include "framework/audio/SoundSample.h"

#include <filesystem>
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
// Starts playing the Ogg Vorbis file as it is decoded (a SoundStream) on a
// free channel; -1 with `error` set when the file cannot be opened, or with
// `error` empty when every channel is busy or no device is open.
int PlayStream(const std::filesystem::path& path, bool loop, float volume, std::string& error);
void Halt(int channel);
void Pause(int channel, bool paused);
void SetVolume(int channel, float volume);
// True while the channel sounds or is paused mid-sound (a stream until its
// last sample has gone to the mixer).
bool IsBusy(int channel);

}  // namespace MixerDevice
