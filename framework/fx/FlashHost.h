#pragma once
// Plays a "movie" (see FlashMovie.h) on the whole screen. Playing hosts draw
// themselves: the frame loop calls TFlashHost::DrawPlaying() after drawing the
// window tree, and keeps redrawing while TFlashHost::IsAnyShowing().
#include "framework/core/Str.h"
#include "framework/fx/FlashMovie.h"
#include "framework/render/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

class TFlashHost {
public:
    // `file` is the movie ("Splash/gamelogo.swf"); its description is loaded
    // now, its pictures are decoded from Prefetch or Start on, on the picture
    // thread, and each is taken over (waiting for it if need be) on the first
    // frame that shows it. A movie that cannot be loaded plays nothing for
    // the time it is given.
    explicit TFlashHost(const str& file);
    ~TFlashHost();
    TFlashHost(const TFlashHost&) = delete;
    TFlashHost& operator=(const TFlashHost&) = delete;

    // Plays from the beginning. `loop`: start over at the end instead of
    // ending. `hideAtEnd`: stop showing once the end is reached; otherwise
    // the last frame stays on screen until Stop, so that a movie timed by
    // something else (a sound) never leaves a black gap. `transparent`: draw
    // the pictures over what is on screen instead of over the background
    // colour.
    void Start(bool loop, bool hideAtEnd, bool transparent);
    // Starts decoding the pictures of a movie that is to play soon.
    void Prefetch();
    // Stops and hides it.
    void Stop();
    // Started and not stopped, and (unless looping) not yet at its end.
    bool IsPlaying() const;
    // Being drawn by DrawPlaying.
    bool IsShowing() const;

    // Milliseconds into the movie (0 when not started).
    unsigned GetTime() const;
    unsigned GetDuration() const { return movie_ ? movie_->duration : 0; }
    const str& GetFile() const { return file_; }

    // Draws the current frame.
    void Draw() const;
    // Draws every showing host, in the order they were started.
    static void DrawPlaying();
    static bool IsAnyShowing();

private:
    uint64_t Elapsed() const;

    str file_;
    std::optional<FlashMovie> movie_;
    mutable std::vector<TTextureRef> pictures_;  // null until first shown
    bool prefetched_ = false;
    bool started_ = false;
    bool loop_ = false, hideAtEnd_ = false, transparent_ = false;
    uint64_t startTime_ = 0;
};
