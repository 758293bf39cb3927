/*
 * Steps through three movies, with current_ choosing the movie, its length and what Advance does
 * next. OnTaskAnimate adds up the time spent in the current movie and calls Advance once its
 * length is reached; a click, Enter or Escape calls it directly. Advance stops the old movie and
 * its sound before starting the next pair, and from the third movie it runs the script call
 * instead. Init starts the first movie and the animation whose clock drives all this.
 */
#include "screens/FlashContainer.h"

#include "gamekit/ScriptBridge.h"
#include "framework/core/Event.h"
#include "framework/core/GameState.h"
#include "framework/platform/Platform.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"

namespace {
constexpr unsigned kSplashLength = 8000;

// The length is converted to whole milliseconds, to match the animation clock: 2.5 becomes 2500.
unsigned lengthOf(const TSoundRef& sound) {
    return static_cast<unsigned>(sound->GetSoundLength() * 1000);
}

void invalidateScreen() { TWindowManager::GetInstance()->InvalidateScreen(); }
}  // namespace

FlashContainer::FlashContainer() {
    movies_[0] = std::make_unique<TFlashHost>("Splash/tavosplash.swf");
    movies_[1] = std::make_unique<TFlashHost>("Splash/devlogo.swf");
    movies_[2] = std::make_unique<TFlashHost>("Splash/gamelogo.swf");
    TGameState::GetInstance()->SetState("++PlayedSimpleGame", 0);
    TPlatform::SetConfig(TPlatform::kVSync, "1");
    logoSound_ = TSound::Get("Splash/vyl.ogg", false, TSound::kMusicType);
    developerSound_ = TSound::Get("Splash/wd.ogg", false, TSound::kMusicType);
    BindFunction("SendGameMessage", this, &FlashContainer::SendGameMessage);
    TPlatform::RegisterDriverQuery("splash_movie", [this](const std::vector<TDriverValue>&) {
        // Counted from 1, unlike current_.
        return TDriverValue(current_ + 1);
    });
}

FlashContainer::~FlashContainer() {
    ScriptBridge::Forget(this);
    // The query's lambda captures this window, so it must not stay registered after the window is
    // gone.
    TPlatform::UnregisterDriverQuery("splash_movie");
    logoSound_->Kill();
    developerSound_->Kill();
    for (auto& movie : movies_) movie->Stop();
}

void FlashContainer::Init(TWindowStyle&) {
    StartWindowAnimation(0, true, true, false);
    if (TModalWindow* modal = FindParentModal()) modal->SetDefaultFocus(this);
    current_ = 0;
    movies_[0]->Start(false, false, false);
    // The next movie is prefetched while this one plays; Advance does the same for the third.
    movies_[1]->Prefetch();
}

unsigned FlashContainer::GetMovieLength() const {
    switch (current_) {
        case 0: return kSplashLength;
        case 1: return lengthOf(developerSound_);
        default: return lengthOf(logoSound_);
    }
}

bool FlashContainer::OnTaskAnimate() {
    const unsigned now = GetWindowAnim()->GetTime();
    // Zero marks that no tick has come yet, so the first one counts no elapsed time.
    if (previousTick_ == 0) previousTick_ = now;
    const unsigned elapsed = now - previousTick_;
    previousTick_ = now;
    const unsigned length = GetMovieLength();
    // A length of 0 also returns here, so such a movie waits for a click or key instead of ending
    // by time.
    if (timeInMovie_ >= length) return true;
    timeInMovie_ += elapsed;
    if (timeInMovie_ >= length) Advance();
    return true;
}

bool FlashContainer::OnMouseDown(const TPoint&) {
    Advance();
    return true;
}

bool FlashContainer::OnKeyDown(char key, unsigned) {
    if (key == TEvent::kEnter || key == TEvent::kEscape) Advance();
    return true;
}

void FlashContainer::Advance() {
    // Reset first, so each movie is timed from its own start, however the previous one ended.
    timeInMovie_ = 0;
    switch (current_) {
        case 0:
            movies_[0]->Stop();
            current_ = 1;
            movies_[1]->Start(false, false, false);
            movies_[2]->Prefetch();
            developerSound_->Play(false);
            invalidateScreen();
            break;
        case 1:
            movies_[1]->Stop();
            developerSound_->Kill();
            current_ = 2;
            movies_[2]->Start(false, false, false);
            logoSound_->Play(false);
            invalidateScreen();
            break;
        default:
            logoSound_->Kill();
            movies_[2]->Stop();
            RunScriptText("StartGame();");
            break;
    }
}

void FlashContainer::SendGameMessage(const str& message) {
    if (message != "next") return;
    logoSound_->Kill();
    movies_[2]->Stop();
    movies_[1]->Stop();
    developerSound_->Kill();
    movies_[0]->Stop();
}
