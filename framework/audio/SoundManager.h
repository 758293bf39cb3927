#pragma once
// The sound device and the volumes. Effective volume of a sound = master
// volume x the level of its volume type; changes reach sounds already
// playing. Without an audio device everything still works, silently.
// Long sounds are decoded as they play (Ogg Vorbis) or on a thread of their
// own (other kinds); one lock guards the handles' playing state against that
// thread.
#include "framework/audio/MixerDevice.h"
#include "framework/audio/SoundDecodeQueue.h"
#include "framework/core/Str.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class TSound;
class SoundSample;

class TSoundManager {
public:
    static TSoundManager* GetInstance();

    // Opens the audio device (`headless`: SDL's dummy driver). When none can
    // be opened it says so once on stderr and returns false; the game then
    // runs silently. Called by the platform at start-up.
    bool Open(bool headless);
    // Stops every sound and closes the device; handles stay valid, silent.
    void Close();
    bool IsOpen() const;

    // Master volume 0 to 1 (0 = muted).
    void SetVolume(float master);
    float GetMasterVolume() const { return master_; }
    // Level 0 to 1 of one volume type; types never set are at 1.
    void SetTypeVolume(int type, float level);
    float GetVolume(int type) const;
    // What a sound of this type plays at: master x level.
    float GetEffectiveVolume(int type) const;

    // Returns once every sound queued for decoding on the decoding thread is
    // decoded (and started, when it was waiting to play). For tests and
    // benchmarks, which look at the mixer right after.
    void WaitForDecodes();

private:
    friend class TSound;
    TSoundManager();

    // Everything below is called holding lock_.
    void Register(TSound* sound);
    void Unregister(TSound* sound);
    // The shared decoded data of the sound's file: decoded now for a short
    // sound, or empty while a long one is queued for the decoding thread
    // (`first`: ahead of the others).
    boost::shared_ptr<SoundSample> SampleFor(const TSound& sound, bool first);
    bool DecodesInBackground(const TSound& sound) const;
    // Long Ogg Vorbis sounds play as they are decoded.
    bool Streams(const TSound& sound) const;
    // Starts a streamed sound; its channel, or -1.
    int StartStream(TSound* sound, bool loop);
    bool IsDecoding(const TSound& sound) const;
    // Hands a decoded file to its handles and starts those waiting to play.
    void Decoded(const std::filesystem::path& path, boost::shared_ptr<SoundSample> sample, const std::string& error);
    bool IsWanted(const std::filesystem::path& path) const;
    std::optional<float> LengthOf(const std::filesystem::path& path);
    int Start(TSound* sound, const SoundSample& sample, bool loop);
    bool Owns(const TSound* sound, int channel) const;
    // One line on stderr per file and problem, however often it is asked for.
    void ReportOnce(const str& file, const std::string& problem);
    void ApplyVolumes();

    std::mutex lock_;
    SoundDecodeQueue decodes_;
    float master_ = 1;
    std::map<int, float> levels_;
    std::vector<TSound*> sounds_;
    std::array<TSound*, MixerDevice::kChannels> owners_{};
    std::map<std::string, boost::weak_ptr<SoundSample>> samples_;
    std::map<std::string, std::optional<float>> lengths_;
};
