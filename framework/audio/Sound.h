#pragma once
// A sound of the data folder. Every Get gives a handle of its own (its own
// playing instance, volume type and pause state), while the decoded data is
// shared by all handles on the same file. Killing one handle never stops
// another handle's playing of the same file.
#include "framework/core/Str.h"

#include <boost/shared_ptr.hpp>

#include <filesystem>
#include <optional>

class TSound;
class SoundSample;
typedef boost::shared_ptr<TSound> TSoundRef;

class TSound {
public:
    // Volume types: 0 and 1000 are effects, 1001 is music.
    enum EType { kDefaultType = 0, kEffectsType = 1000, kMusicType = 1001 };

    // `name` is a data-folder file ("Splash/vyl.ogg"), optionally followed by
    // "?group=N", which sets the volume type instead of `type`. `preload`
    // true decodes the sound now, so that its first Play starts at once
    // (clicks, short effects); false decodes it on the first Play. Sounds
    // longer than a couple of seconds (music) are never decoded whole: an Ogg
    // Vorbis one is decoded while it plays, from its Play on, whatever
    // `preload` says; one of another kind is decoded on a thread of its own
    // from Get on, and a Play that comes before that decoding has ended
    // starts it as soon as it has. Never empty: a missing or broken file
    // gives a silent handle, reported once per file on stderr.
    static TSoundRef Get(const str& name, bool preload, int type);

    ~TSound();
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    // Plays from the start (a sound already playing starts over); `loop`
    // repeats it until Kill.
    void Play(bool loop);
    // Pauses or resumes a started sound; nothing for one not started.
    void Pause(bool paused);
    // Stops it.
    void Kill();
    // Started (or waiting for its decoding to start), not paused, and not
    // yet finished or killed; always false without an audio device.
    bool IsPlaying() const;

    // Length in seconds, read from the file itself, so it is known without
    // an audio device; 0 for a missing or unreadable file.
    float GetSoundLength() const;

    int GetType() const { return type_; }
    const str& GetName() const { return file_; }
    // True when the file was not found.
    bool IsMissing() const { return path_.empty(); }

private:
    friend class TSoundManager;
    // The calls below are made holding the manager's lock.
    TSound(str file, std::filesystem::path path, int type);
    // True when the decoded data is here or being decoded (`first`: ahead
    // of other sounds).
    bool RequestSample(bool first);
    // Starts a Play that waited for the decoded data, once it is here and
    // the sound is not paused.
    void StartIfReady();
    void Halt();

    str file_;
    std::filesystem::path path_;
    int type_;
    std::optional<float> length_;
    boost::shared_ptr<SoundSample> sample_;
    int channel_ = -1;
    bool paused_ = false;
    bool waiting_ = false;   // played before its data was decoded
    bool loop_ = false;
    bool streamed_ = false;  // a long Ogg Vorbis file, decoded as it plays
};
