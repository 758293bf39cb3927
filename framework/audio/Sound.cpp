/*
 * Turns a sound name into a handle and drives that handle's playing state. Get resolves the name,
 * measures the file and either marks it as streamed or asks the manager for a shared sample. Play
 * then opens a stream, starts the sample, or leaves the handle waiting until the decoding thread
 * calls StartIfReady. Halt, RequestSample and StartIfReady expect the manager's lock to be held,
 * since the mutex is not recursive.
 */
#include "framework/audio/Sound.h"

#include "framework/audio/MixerDevice.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/SoundName.h"
#include "framework/audio/SoundSample.h"
#include "framework/core/DataPaths.h"

#include <mutex>

namespace {
TSoundManager* manager() { return TSoundManager::GetInstance(); }
}  // namespace

TSoundRef TSound::Get(const str& name, bool preload, int type) {
    const SoundName parsed = SoundName::Parse(name, type);
    const std::optional<std::filesystem::path> found = DataPaths::Find(parsed.file);
    std::lock_guard<std::mutex> held(manager()->lock_);
    // An empty name is how the game leaves a sound out; not worth a line.
    if (!found && !parsed.file.empty()) manager()->ReportOnce(parsed.file, "sound file not found");
    TSoundRef sound(new TSound(parsed.file, found.value_or(std::filesystem::path()), parsed.type));
    if (!found) return sound;

    sound->length_ = manager()->LengthOf(*found);
    sound->streamed_ = manager()->Streams(*sound);
    // Short sounds decode on their first Play unless preloaded; other long
    // ones start decoding on the decoding thread now.
    if (!sound->streamed_ && (preload || !sound->length_ || manager()->DecodesInBackground(*sound))) {
        sound->RequestSample(false);
    }
    // A file without a header length counts as short, so RequestSample above has already tried to
    // decode it and the sample can supply the seconds. With a device open a failed decode was
    // reported there; without one nothing was tried, so the report is made here.
    if (!sound->length_) {
        if (sound->sample_) {
            sound->length_ = sound->sample_->Seconds();
        } else if (!manager()->IsOpen()) {
            manager()->ReportOnce(parsed.file, "not an Ogg Vorbis or WAVE sound");
        }
    }
    return sound;
}

TSound::TSound(str file, std::filesystem::path path, int type)
    : file_(std::move(file)), path_(std::move(path)), type_(type) {
    manager()->Register(this);
}

TSound::~TSound() {
    std::lock_guard<std::mutex> held(manager()->lock_);
    // Must come before Unregister, which clears the ownership Halt checks; the other way round the
    // channel would play on.
    Halt();
    manager()->Unregister(this);
}

bool TSound::RequestSample(bool first) {
    if (!sample_) sample_ = manager()->SampleFor(*this, first);
    return sample_ || manager()->IsDecoding(*this);
}

void TSound::StartIfReady() {
    if (!waiting_ || !sample_ || paused_) return;
    // Cleared even when Start finds no free channel, so such a Play is dropped, not retried.
    waiting_ = false;
    channel_ = manager()->Start(this, *sample_, loop_);
}

void TSound::Halt() {
    // The channel may have passed on: if this sound ended on channel 3 and another now owns 3,
    // that one must keep playing.
    if (manager()->Owns(this, channel_)) MixerDevice::Halt(channel_);
    channel_ = -1;
    paused_ = false;
    waiting_ = false;
}

void TSound::Play(bool loop) {
    std::lock_guard<std::mutex> held(manager()->lock_);
    Halt();
    if (streamed_) {
        channel_ = manager()->StartStream(this, loop);
        return;
    }
    if (!RequestSample(true)) return;
    waiting_ = true;
    loop_ = loop;
    StartIfReady();
}

void TSound::Pause(bool paused) {
    std::lock_guard<std::mutex> held(manager()->lock_);
    if (waiting_) {
        // After Play, Pause(true) and the end of decoding, nothing sounds until Pause(false)
        // arrives here.
        paused_ = paused;
        StartIfReady();
        return;
    }
    if (!manager()->Owns(this, channel_)) return;
    MixerDevice::Pause(channel_, paused);
    paused_ = paused;
}

void TSound::Kill() {
    std::lock_guard<std::mutex> held(manager()->lock_);
    Halt();
}

bool TSound::IsPlaying() const {
    std::lock_guard<std::mutex> held(manager()->lock_);
    if (waiting_) return !paused_;
    return !paused_ && manager()->Owns(this, channel_) && MixerDevice::IsBusy(channel_);
}

float TSound::GetSoundLength() const { return length_.value_or(0.0f); }
