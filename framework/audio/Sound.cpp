#include "framework/audio/Sound.h"

#include "framework/audio/MixerDevice.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/SoundName.h"
#include "framework/audio/SoundSample.h"
#include "framework/core/DataPaths.h"

TSoundRef TSound::Get(const str& name, bool preload, int type) {
    TSoundManager* manager = TSoundManager::GetInstance();
    const SoundName parsed = SoundName::Parse(name, type);
    std::filesystem::path path;
    if (auto found = DataPaths::Find(parsed.file)) {
        path = *found;
    } else if (!parsed.file.empty()) {
        // An empty name is how the game leaves a sound out; not worth a line.
        manager->ReportOnce(parsed.file, "sound file not found");
    }
    TSoundRef sound(new TSound(parsed.file, path, parsed.type));
    if (path.empty()) return sound;

    sound->length_ = manager->LengthOf(path);
    if (preload || !sound->length_) sound->EnsureSample();
    if (!sound->length_) {
        if (sound->sample_) {
            sound->length_ = sound->sample_->Seconds();
        } else if (!manager->IsOpen()) {
            manager->ReportOnce(parsed.file, "not an Ogg Vorbis or WAVE sound");
        }
    }
    return sound;
}

TSound::TSound(str file, std::filesystem::path path, int type)
    : file_(std::move(file)), path_(std::move(path)), type_(type) {
    TSoundManager::GetInstance()->Register(this);
}

TSound::~TSound() {
    Kill();
    TSoundManager::GetInstance()->Unregister(this);
}

bool TSound::EnsureSample() const {
    if (!sample_) sample_ = TSoundManager::GetInstance()->SampleFor(*this);
    return bool(sample_);
}

void TSound::Play(bool loop) {
    Kill();
    if (!EnsureSample()) return;
    channel_ = TSoundManager::GetInstance()->Start(this, *sample_, loop);
}

void TSound::Pause(bool paused) {
    if (!TSoundManager::GetInstance()->Owns(this, channel_)) return;
    MixerDevice::Pause(channel_, paused);
    paused_ = paused;
}

void TSound::Kill() {
    if (TSoundManager::GetInstance()->Owns(this, channel_)) MixerDevice::Halt(channel_);
    channel_ = -1;
    paused_ = false;
}

bool TSound::IsPlaying() const {
    return !paused_ && TSoundManager::GetInstance()->Owns(this, channel_) && MixerDevice::IsBusy(channel_);
}

float TSound::GetSoundLength() const { return length_.value_or(0.0f); }
