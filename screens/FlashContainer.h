#pragma once
// The splash window: plays the publisher's splash, the developer's logo and
// the game's logo one after the other. Each movie ends after its time (the
// first after 8 s, the others when their sound has played out) or at once on
// a click, Enter or Escape; after the third the scripts' StartGame() runs.
#include "framework/audio/Sound.h"
#include "framework/fx/FlashHost.h"
#include "framework/window/WindowClass.h"

#include <array>
#include <memory>

class FlashContainer : public TWindow {
public:
    WINDOW_CLASS(FlashContainer, TWindow)

    FlashContainer();
    ~FlashContainer() override;
    void Init(TWindowStyle& style) override;
    bool OnTaskAnimate() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnKeyDown(char key, unsigned flags) override;

    // "next" silences and stops everything.
    void SendGameMessage(const str& message);

    // 0, 1 or 2: the movie playing.
    int GetCurrentMovie() const { return current_; }
    // How long the current movie plays when nothing cuts it short, in ms.
    unsigned GetMovieLength() const;

private:
    void Advance();

    std::array<std::unique_ptr<TFlashHost>, 3> movies_;
    int current_ = 0;
    unsigned previousTick_ = 0;
    unsigned timeInMovie_ = 0;
    TSoundRef logoSound_;
    TSoundRef developerSound_;
};
