/*
 * Keeps the bookkeeping between sound handles, decoded samples and mixer channels. Handles
 * register themselves, and owners_ records which one last started on a channel, so that a handle
 * can check its claim through Owns before touching it. SampleFor shares, decodes or queues a
 * file's data; Decoded, run on the decoding thread, gives the result to the handles and starts the
 * waiting ones.
 */
#include "framework/audio/SoundManager.h"

#include "framework/audio/Sound.h"
#include "framework/audio/SoundFileLength.h"
#include "framework/audio/SoundSample.h"
#include "framework/audio/SoundStream.h"
#include "framework/core/Warning.h"

#include <algorithm>

namespace {
// Decoding takes about 5 ms per second of Vorbis: sounds longer than this
// would hold up a frame, so they go to the decoding thread.
constexpr float kBackgroundDecodeSeconds = 2.0f;

float clampUnit(float value) {
    // The negated test also turns NaN into 0; -0.5 becomes 0 and 1.7 becomes 1.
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

// The queue starts no thread before its first Request, so the callbacks cannot run until the
// members declared after decodes_ exist.
TSoundManager::TSoundManager()
    : decodes_(
          lock_,
          [this](const std::filesystem::path& path, boost::shared_ptr<SoundSample> sample, const std::string& error) {
              Decoded(path, std::move(sample), error);
          },
          [this](const std::filesystem::path& path) { return IsWanted(path); }) {}

bool TSoundManager::Open(bool headless) {
    std::lock_guard<std::mutex> held(lock_);
    if (MixerDevice::IsOpen()) return true;
    std::string error;
    if (!MixerDevice::Open(headless, error)) {
        Warn("audio: no audio device (" + error + "); the game runs without sound");
        return false;
    }
    return true;
}

void TSoundManager::Close() {
    std::unique_lock<std::mutex> held(lock_);
    if (!MixerDevice::IsOpen()) return;
    // Comes first because loading a sample needs an open mixer. Stop lets go of the lock
    // meanwhile, and the last file may still start a waiting sound; the loop below then clears
    // that state.
    decodes_.Stop(held);
    for (TSound* sound : sounds_) {
        sound->channel_ = -1;
        sound->paused_ = false;
        sound->waiting_ = false;
        sound->sample_.reset();
    }
    owners_.fill(nullptr);
    samples_.clear();
    MixerDevice::Close();
}

bool TSoundManager::IsOpen() const { return MixerDevice::IsOpen(); }

void TSoundManager::SetVolume(float master) {
    std::lock_guard<std::mutex> held(lock_);
    master_ = clampUnit(master);
    ApplyVolumes();
}

void TSoundManager::SetTypeVolume(int type, float level) {
    std::lock_guard<std::mutex> held(lock_);
    levels_[type] = clampUnit(level);
    ApplyVolumes();
}

// Taking lock_ here would deadlock: ApplyVolumes, Start and StartStream get here with it held.
float TSoundManager::GetVolume(int type) const {
    const auto it = levels_.find(type);
    return it == levels_.end() ? 1.0f : it->second;
}

float TSoundManager::GetEffectiveVolume(int type) const { return master_ * GetVolume(type); }

void TSoundManager::WaitForDecodes() {
    std::unique_lock<std::mutex> held(lock_);
    decodes_.WaitUntilIdle(held);
}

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
    // Halt leaves its entry in owners_, so one sound may be listed on several channels; each entry
    // must go, or ApplyVolumes would follow a dangling pointer.
    for (TSound*& owner : owners_) {
        if (owner == sound) owner = nullptr;
    }
}

boost::shared_ptr<SoundSample> TSoundManager::SampleFor(const TSound& sound, bool first) {
    if (!MixerDevice::IsOpen() || sound.path_.empty()) return {};
    const std::string key = sound.path_.string();
    // samples_ holds weak pointers: the data lives as long as something else keeps it, and an
    // expired entry leads to a fresh decode.
    if (auto shared = samples_[key].lock()) return shared;
    if (DecodesInBackground(sound)) {
        decodes_.Request(sound.path_, first);
        return {};
    }
    std::string error;
    auto sample = SoundSample::Load(sound.path_, error);
    if (!sample) {
        ReportOnce(sound.file_, "cannot be decoded (" + error + ")");
        return {};
    }
    samples_[key] = sample;
    return sample;
}

bool TSoundManager::DecodesInBackground(const TSound& sound) const {
    // An unknown length counts as short. A sound of 2.5 s goes to the thread, one of exactly 2.0 s
    // is decoded by the caller.
    return sound.length_ && *sound.length_ > kBackgroundDecodeSeconds;
}

bool TSoundManager::Streams(const TSound& sound) const {
    return DecodesInBackground(sound) && SoundStream::IsOggFile(sound.path_);
}

int TSoundManager::StartStream(TSound* sound, bool loop) {
    std::string error;
    const int channel = MixerDevice::PlayStream(sound->path_, loop, GetEffectiveVolume(sound->GetType()), error);
    if (channel >= 0) {
        owners_[channel] = sound;
    } else if (!error.empty()) {
        ReportOnce(sound->file_, "cannot be played (" + error + ")");
    }
    return channel;
}

bool TSoundManager::IsDecoding(const TSound& sound) const {
    return !sound.path_.empty() && decodes_.IsPending(sound.path_);
}

void TSoundManager::Decoded(const std::filesystem::path& path, boost::shared_ptr<SoundSample> sample,
                            const std::string& error) {
    // This is only a weak reference: if no handle takes the sample below, it is freed once the
    // handover is over.
    if (sample) samples_[path.string()] = sample;
    bool reported = bool(sample);
    for (TSound* sound : sounds_) {
        if (sound->path_ != path || sound->sample_) continue;
        if (!reported) {
            ReportOnce(sound->file_, "cannot be decoded (" + error + ")");
            reported = true;
        }
        sound->sample_ = sample;
        if (sample) {
            sound->StartIfReady();
        } else {
            // Ends the wait, so IsPlaying turns false; a later Play queues the file again.
            sound->waiting_ = false;
        }
    }
}

bool TSoundManager::IsWanted(const std::filesystem::path& path) const {
    return std::any_of(sounds_.begin(), sounds_.end(), [&](const TSound* sound) { return sound->path_ == path; });
}

std::optional<float> TSoundManager::LengthOf(const std::filesystem::path& path) {
    const std::string key = path.string();
    const auto it = lengths_.find(key);
    // A failed read is cached as an empty value, so a broken file is not read again on each Get.
    if (it != lengths_.end()) return it->second;
    return lengths_[key] = ReadSoundFileLength(path);
}

int TSoundManager::Start(TSound* sound, const SoundSample& sample, bool loop) {
    const int channel = MixerDevice::Play(sample, loop, GetEffectiveVolume(sound->GetType()));
    // Replaces the previous owner, which is how a finished sound loses its claim to a reused
    // channel.
    if (channel >= 0) owners_[channel] = sound;
    return channel;
}

// Stays true after a sound ends by itself, until the channel is reused, so IsPlaying also asks
// IsBusy. The range test keeps the idle value -1 from indexing the array.
bool TSoundManager::Owns(const TSound* sound, int channel) const {
    return channel >= 0 && channel < MixerDevice::kChannels && owners_[channel] == sound;
}

void TSoundManager::ReportOnce(const str& file, const std::string& problem) {
    WarnOnce("audio: " + file.std() + '\n' + problem, "audio: " + file + ": " + problem);
}
