#include "framework/audio/SoundManager.h"

#include "framework/audio/Sound.h"
#include "framework/audio/SoundFileLength.h"
#include "framework/audio/SoundSample.h"

#include <algorithm>
#include <cstdio>

namespace {
float clampUnit(float value) {
    if (!(value > 0)) return 0;
    return value > 1 ? 1 : value;
}
}  // namespace

TSoundManager* TSoundManager::GetInstance() {
    // Never destroyed: sound handles held by other singletons may outlive
    // any static destruction order.
    static TSoundManager* instance = new TSoundManager;
    return instance;
}

bool TSoundManager::Open(bool headless) {
    if (MixerDevice::IsOpen()) return true;
    std::string error;
    if (!MixerDevice::Open(headless, error)) {
        std::fprintf(stderr, "audio: no audio device (%s); the game runs without sound\n", error.c_str());
        return false;
    }
    return true;
}

void TSoundManager::Close() {
    if (!MixerDevice::IsOpen()) return;
    for (TSound* sound : sounds_) {
        sound->channel_ = -1;
        sound->paused_ = false;
        sound->sample_.reset();
    }
    owners_.fill(nullptr);
    samples_.clear();
    MixerDevice::Close();
}

bool TSoundManager::IsOpen() const { return MixerDevice::IsOpen(); }

void TSoundManager::SetVolume(float master) {
    master_ = clampUnit(master);
    ApplyVolumes();
}

void TSoundManager::SetTypeVolume(int type, float level) {
    levels_[type] = clampUnit(level);
    ApplyVolumes();
}

float TSoundManager::GetVolume(int type) const {
    const auto it = levels_.find(type);
    return it == levels_.end() ? 1.0f : it->second;
}

float TSoundManager::GetEffectiveVolume(int type) const { return master_ * GetVolume(type); }

void TSoundManager::ApplyVolumes() {
    for (int channel = 0; channel < MixerDevice::kChannels; ++channel) {
        if (const TSound* owner = owners_[channel]) {
            MixerDevice::SetVolume(channel, GetEffectiveVolume(owner->GetType()));
        }
    }
}

void TSoundManager::Register(TSound* sound) { sounds_.push_back(sound); }

void TSoundManager::Unregister(TSound* sound) {
    sounds_.erase(std::remove(sounds_.begin(), sounds_.end(), sound), sounds_.end());
    for (TSound*& owner : owners_) {
        if (owner == sound) owner = nullptr;
    }
}

boost::shared_ptr<SoundSample> TSoundManager::SampleFor(const TSound& sound) {
    if (!MixerDevice::IsOpen() || sound.path_.empty()) return {};
    const std::string key = sound.path_.string();
    if (auto shared = samples_[key].lock()) return shared;
    std::string error;
    auto sample = SoundSample::Load(sound.path_, error);
    if (!sample) {
        ReportOnce(sound.file_, "cannot be decoded (" + error + ")");
        return {};
    }
    samples_[key] = sample;
    return sample;
}

std::optional<float> TSoundManager::LengthOf(const std::filesystem::path& path) {
    const std::string key = path.string();
    const auto it = lengths_.find(key);
    if (it != lengths_.end()) return it->second;
    return lengths_[key] = ReadSoundFileLength(path);
}

int TSoundManager::Start(TSound* sound, const SoundSample& sample, bool loop) {
    const int channel = MixerDevice::Play(sample, loop, GetEffectiveVolume(sound->GetType()));
    if (channel >= 0) owners_[channel] = sound;
    return channel;
}

bool TSoundManager::Owns(const TSound* sound, int channel) const {
    return channel >= 0 && channel < MixerDevice::kChannels && owners_[channel] == sound;
}

void TSoundManager::ReportOnce(const str& file, const std::string& problem) {
    if (!reported_.insert(file.std() + '\n' + problem).second) return;
    std::fprintf(stderr, "audio: %s: %s\n", file.c_str(), problem.c_str());
}
