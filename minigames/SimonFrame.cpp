// The Simon window's frame: what advances every frame, the rounds, and the
// drawing.
#include "minigames/Simon.h"

#include "framework/render/Renderer.h"
#include "framework/window/WindowManager.h"
#include "minigames/SimonCursor.h"
#include "minigames/SimonMilestone.h"
#include "progress/GameFlowController.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenAward.h"
#include "progress/ScreenFader.h"

#include <algorithm>

namespace {
// Where the win's flourish flies to.
constexpr float kFlourishX = 209;
constexpr float kFlourishY = 307;
}  // namespace

// Popups, card and fader are ticked before the dialog test, so they keep moving while the game
// itself is held. The flourish comes next, and the pads and the round come last, behind the
// running_ test. Every path returns true.
bool Simon::OnTaskAnimate() {
    ScreenFader* fader = ScreenFader::Instance();
    // Waits for an idle fader so that the help popup does not open during a fade. tutorialChecked_
    // is set before the flag is taken, so the test runs once per window.
    if (!tutorialChecked_ && fader->GetState() == ScreenFader::kIdle) {
        tutorialChecked_ = true;
        PlayerPrefs* prefs = PlayerPrefs::Instance();
        if (prefs && prefs->TakeFirstTimeFlag("simon_tutorials")) helpPopup_.Start();
    }
    TWindowManager::GetInstance()->InvalidateScreen();
    // The card is started in StartNextRound; this stops the rounds from the following frame on,
    // until Restart sets running_ again.
    if (results_.IsRunning()) running_ = false;

    const unsigned now = GetWindowAnim()->GetTime();
    // Zero means there is no earlier reading, as at the first frame and after Restart. That frame
    // then gets a delta of 0 instead of the whole clock value; later, readings of 1000 and 1016
    // give 16 ms.
    if (lastClockTime_ == 0) lastClockTime_ = now;
    frameDelta_ = static_cast<int>(now - lastClockTime_);
    lastClockTime_ = now;
    const int delta = frameDelta_;

    if (results_.Tick(static_cast<float>(delta))) ShowChild("statistics_ok", true);
    pausePopup_.Tick(delta);
    skipPopup_.Tick(delta);
    helpPopup_.Tick(delta);
    failurePopup_.Tick(delta);
    // The opening fade has ended (a fade to black ends by opening the next
    // screen).
    if (fader->Tick(delta) && fader->GetState() == ScreenFader::kIdle) {
        // With no pads there is nothing to play, so the end of the opening fade leads straight on
        // to the next screen.
        if (pads_.empty()) {
            FadeToNext();
        } else {
            ShowChild("skip", true);
            ShowChild("pause", true);
            ShowChild("simonhint", true);
            pauseHold_.Set(false);
        }
    }

    if (IsDialogOver()) return true;
    // The milestone's flourish plays over the results card, after the game
    // part of the frame has stopped.
    effect_.Update(static_cast<unsigned>(delta));
    if (!running_ || pads_.empty()) return true;
    for (const auto& pad : pads_) pad->Update(delta);
    TickPhase(delta);
    return true;
}

// Moves the round from the intro wait to playback, input and the round pause, then back to
// playback. It indexes pads_ by the sequence's entries, so it needs at least one pad and a
// sequence that is not empty.
void Simon::TickPhase(int delta) {
    switch (phase_) {
    case SimonState::IntroWait:
        timer_ += delta / 1000.0f;
        if (timer_ >= kIntroWaitSeconds) {
            phase_ = SimonState::Playback;
            timer_ = 0;
            // Playback ticks only the pad at the current step, and an idle pad's Tick never
            // returns true. Each step must therefore be lit as it is entered, or the phase would
            // hang.
            pads_[static_cast<std::size_t>(sequence_.GetPad(0))]->Light();
        }
        break;
    case SimonState::Playback: {
        SimonPad& playing = *pads_[static_cast<std::size_t>(sequence_.GetPad(sequence_.GetStep()))];
        // True once the tone and the dark gap are both over: a 0.4 s tone moves on after about 0.9
        // s.
        if (!playing.Tick(delta)) break;
        sequence_.SetStep(sequence_.GetStep() + 1);
        if (sequence_.IsStepAtEnd()) {
            // The same step counts lit clicks during input, so it has to start again from 0; left
            // at the end, it would look as if the round were already repeated.
            sequence_.SetStep(0);
            SetSimonCursor(SimonCursor::Hand);
            phase_ = SimonState::Input;
        } else {
            pads_[static_cast<std::size_t>(sequence_.GetPad(sequence_.GetStep()))]->Light();
            RunEffectScript("isDis = false;");
        }
        break;
    }
    case SimonState::Input:
        for (const auto& pad : pads_) {
            // The last correct click brings the step to the end, but the round waits for a pad to
            // finish its light and gap. CompleteRound then idles every pad, so the loop stops
            // there.
            if (pad->Tick(delta) && sequence_.IsStepAtEnd()) {
                CompleteRound();
                break;
            }
        }
        break;
    case SimonState::RoundPause:
        timer_ += delta / 1000.0f;
        // A sound of 3.5 s gives a pause of 1.5 s; one of 2 s or less ends the pause at the next
        // tick.
        if (timer_ >= winSound_->GetSoundLength() - kRoundPauseShortening) StartNextRound();
        break;
    }
}

void Simon::CompleteRound() {
    SetSimonCursor(SimonCursor::Arrow);
    SetAllPadsIdle();
    phase_ = SimonState::RoundPause;
    timer_ = 0;
    sequence_.ClearInput();
    sequence_.SetStep(0);
    roundsValue_->SetText(str::format("%d", sequence_.GetLength()));
}

// The sequence grows before the milestone is tested. With a milestone of 5, repeating five pads
// makes the length 6, and 6 - 1 == 5 wins. The winning branch lights no pad, since the card is
// about to stop the rounds.
void Simon::StartNextRound() {
    phase_ = SimonState::Playback;
    sequence_.SetStep(0);
    AppendRandomPad();
    if (IsSimonMilestoneReached(sequence_.GetLength(), milestone_)) {
        RunEffectScript("isDis = true;");
        RunEffectScript(str::format("pVelocity:Init( Vec2(%f, %f ) );", kFlourishX, kFlourishY));
        // The card shows what this win adds to the bank: the screen pays once.
        results_.hintsEarned = ScreenAward::Pay(SimonHintAward(GameFlowController::Instance()->GetOccurrenceOfCurrent()));
        sequenceCompleteSound_->Play(false);
        results_.Start();
        ShowGameButtons(false);
        pauseHold_.Set(true);
    } else {
        pads_[static_cast<std::size_t>(sequence_.GetPad(0))]->Light();
    }
    // The pad just added has not been repeated yet, so it is left out of the count.
    results_.roundsCompleted = sequence_.GetLength() - 1;
}

// Later drawing covers earlier: the card and flourish lie over the board, the fader over those,
// and the popups over the fader. End2d is called only if Begin2d returned true here.
void Simon::Draw() {
    TRenderer* renderer = TRenderer::GetInstance();
    const bool began = renderer->Begin2d();
    for (const auto& pad : pads_) pad->Draw();
    if (frame_) frame_->DrawSprite(400, 300, 1, 1, 0, 0);
    DrawPadNumbers();
    // The rounds line sits in the middle of the bar.
    constexpr int roundsTop = 549;
    // The count follows the label, however long the label is in the player's language.
    TRect label;
    roundsLabel_->GetTextBounds(label);
    // A label 100 wide gives 322, so the count stays at 330; one 150 wide pushes it to 372.
    const int valueX = std::max(330, 214 + label.right + 8);
    roundsValue_->Draw(TRect(TPoint(valueX, roundsTop), TPoint(valueX + 120, 450)), 1, 0, 1, TTextureRef());
    const int hints = ScoreManager::Instance()->GetHintCount();
    hintText_->SetText(hints >= ScoreManager::kMaxHints ? str("999") : str::format("%3d", hints));
    hintText_->Draw(TPoint(530, 556), 26, 1, 0, 1, TTextureRef());
    roundsLabel_->Draw(TPoint(214, roundsTop), 30, 1, 0, 1, TTextureRef());
    if (hand_) hand_->DrawSprite(402, 269, 1, 1, 0, 0);
    results_.Draw();
    effect_.Draw(TVec3(404, 266, 0));
    ScreenFader::Instance()->Draw();
    pausePopup_.Draw();
    skipPopup_.Draw();
    helpPopup_.Draw();
    failurePopup_.Draw();
    if (began) renderer->End2d();
}
