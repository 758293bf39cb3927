#pragma once
// The black fade every flow screen runs when it opens and when it ends. When
// a fade to black ends, its command runs: "next" opens the next screen of the
// game flow; any other text is run as a script.
#include "framework/core/Str.h"
#include "framework/render/Texture.h"

class ScreenFader {
public:
    enum EState { kFadingOut = 0, kFadingIn = 1, kIdle = 2 };

    static ScreenFader* Instance();

    void SetCommand(const str& command) { command_ = command; }
    const str& GetCommand() const { return command_; }
    void StartFadeIn();
    void StartFadeOut();
    // True on the tick at which a fade ends.
    bool Tick(int ms);
    void Draw();
    // Opacity of the black overlay now, 0 to 1.
    float GetOpacity() const;

    int GetState() const { return state_; }
    int GetElapsed() const { return elapsed_; }
    int GetDuration() const { return duration_; }

private:
    ScreenFader();

    int state_ = kIdle;
    str command_;
    TTextureRef texture_;
    int elapsed_ = 0;
    int duration_ = 500;
};
