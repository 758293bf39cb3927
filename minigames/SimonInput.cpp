// The Simon window's clicks: pressing pads, a wrong pad, and starting over.
#include "minigames/Simon.h"

#include "minigames/SimonCursor.h"

bool Simon::OnMouseDown(const TPoint& point) {
    if (phase_ != SimonState::Input) return true;
    // Pads that overlap at the point are all pressed.
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        if (pads_[i]->HitTest(point)) PressPad(static_cast<int>(i));
    }
    return true;
}

void Simon::PressPad(int pad) {
    const SimonSequence::PressResult result = sequence_.PressPad(pad);
    if (result.press == SimonSequence::Press::Wrong) {
        Fail();
    } else if (result.padToLight >= 0) {
        pads_[static_cast<std::size_t>(result.padToLight)]->Light();
    }
}

void Simon::Fail() {
    gameOverSound_->Play(false);
    SetSimonCursor(SimonCursor::Arrow);
    Restart();
    failurePopup_.Start();
}

// Hints already given to the bank stay there.
void Simon::Restart() {
    RunEffectScript("isDis  = false;");
    phase_ = SimonState::IntroWait;
    sequence_.Clear();
    AppendRandomPad();
    timer_ = 0;
    running_ = true;
    lastClockTime_ = 0;
    sequence_.SetStep(0);
    roundsValue_->SetText("0");
    results_.hintsEarned = 0;
    results_.Reset();
    SetAllPadsIdle();
}
