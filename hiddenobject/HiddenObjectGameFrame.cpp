// The scene window's frame: what advances every frame, and the drawing.
#include "hiddenobject/HiddenObjectGame.h"

#include "framework/render/Renderer.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenFader.h"

#include <algorithm>

namespace {
// Gates play input and the visible buttons, so nothing starts while the screen is fading.
bool faderIsIdle() { return ScreenFader::Instance()->GetState() == ScreenFader::kIdle; }
}  // namespace

// For a level that cannot be played, starts by itself the fade that the start click would start,
// but with the command "next". OnTaskAnimate calls it on each load-screen frame; the counter test
// lets one fade through.
void HiddenObjectGame::MoveOnFromRefusedLevel() {
    if (startCounter_ != 0 || !faderIsIdle()) return;
    // An odd counter is what lets OnTaskAnimate hide the load screen once the fade ends, exactly
    // as after a start click.
    startCounter_ = 1;
    ScreenFader::Instance()->SetCommand("next");
    ScreenFader::Instance()->StartFadeOut();
}

// One frame in a fixed order: take a picture, then either run the load screen and return early, or
// advance the scene, its rules and its clock. While the load screen shows, neither the level, the
// clock nor the popups move.
bool HiddenObjectGame::OnTaskAnimate() {
    // A dialog over the scene holds it still; the dialog sends "resume"
    // when it closes, which starts the animation again where it stopped.
    const TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    // The scene window's own modal does not count as a dialog over it. Returning here leaves every
    // timer and lastTime_ as they were.
    if (top && top != GetOwnerModal()) {
        StopWindowAnimation();
        return false;
    }

    // The level becomes complete inside level_.Tick, 2000 ms before the win sequence starts.
    // Pausing here keeps that wait from using up the player's time.
    if (level_.IsComplete()) clock_.Pause();
    // A load-screen frame that brought in a picture but not the last one
    // changed only the bar (and the fade under way): it is drawn at the next
    // display refresh, and frames in between only take pictures. The last
    // picture turns the line to "click anywhere", drawn at once.
    const bool tookPicture = level_.LoadNextObjectImage();
    // The order of the tests matters: Step runs once for each picture taken and not on a frame
    // without one, so the bar stays in line with the loading.
    const bool loadingFrame = tookPicture && !loadScreen_.Step() && !loadScreen_.IsHidden();
    if (loadingFrame) {
        TWindowManager::GetInstance()->InvalidateScreenForLoading();
    } else {
        TWindowManager::GetInstance()->InvalidateScreen();
    }

    const unsigned now = GetWindowAnim()->GetTime();
    ScreenFader* fader = ScreenFader::Instance();
    if (!loadScreen_.IsHidden()) {
        if (!level_.IsPlayable()) MoveOnFromRefusedLevel();
        // Not capped, unlike the scene's frame time below. Keeping lastTime_ current means the
        // first scene frame measures from the last load-screen frame and not from the window's
        // opening.
        frameTime_ = now - lastTime_;
        lastTime_ = now;
        const bool fadeEnded = fader->Tick(static_cast<int>(frameTime_));
        // The screen is covered at the end of the fade-out, so the swap from load screen to scene
        // is not seen.
        if (startCounter_ % 2 == 1 && fadeEnded) {
            TWindowManager::GetInstance()->InvalidateScreen();
            loadScreen_.Hide();
        }
        return !loadingFrame;
    }

    // Waits until the start fade is over, then looks once per window; without tutorialChecked_ the
    // preferences would be asked again on every idle frame.
    if (startCounter_ > 0 && faderIsIdle() && !tutorialChecked_) {
        tutorialChecked_ = true;
        PlayerPrefs* prefs = PlayerPrefs::Instance();
        if (prefs && prefs->TakeFirstTimeFlag("hiddenobjectgame_tutorials")) helpPopup_.Start();
    }

    // After a stall or a closed dialog the gap counts as kMaxFrameTime at most, so clock and
    // effects do not leap ahead.
    frameTime_ = std::min(now - lastTime_, kMaxFrameTime);
    const int ms = static_cast<int>(frameTime_);
    MovePointer(frameTime_);
    panel_.Tick(frameTime_);
    pauseScreen_.Tick(ms);
    TickPopups(frameTime_);
    fader->Tick(ms);

    // True on a single tick, so the bonus is awarded once. The award reads results_.timeTaken as
    // an earlier frame stored it, because this frame's value is set further down.
    if (level_.Tick(ms)) {
        clock_.Pause();
        AwardTimeSaveBonus();
        levelEndPending_ = true;
    }
    // Counting begins on the very frame the win sequence starts; the results open when the sum
    // passes kResultsDelay, and clearing the flag keeps them from opening twice.
    if (levelEndPending_) {
        levelEndTime_ += ms;
        if (levelEndTime_ > kResultsDelay) {
            resultsSound_->Play(false);
            pauseHold_.Set(true);
            ScoreManager::Instance()->SnapshotScore();
            results_.Start();
            levelEndPending_ = false;
        }
    }
    if (results_.Tick(static_cast<float>(frameTime_))) ShowChild("ok", true);

    TickHint(frameTime_);
    TickPenalty(frameTime_);
    for (TLuaParticleSystem& comet : effects_.comets) comet.Update(frameTime_);
    effects_.quickBonus.Update(frameTime_);

    const bool timeUp = clock_.Update(ms, true);
    panel_.SetClockText(clock_.GetText());
    panel_.SetHintCount(ScoreManager::Instance()->GetHintCount());
    ScoreManager::Instance()->SetLevelClock(clock_.GetElapsed());
    // Level time less the time left: with 300 to play and 120 still shown, 180 were taken.
    results_.timeTaken = level_.GetLevelTime() - clock_.GetShown();
    // A finished scene cannot be lost, even if the clock runs out on the same frame. levelLost_
    // keeps later frames from losing it again.
    if (timeUp && !level_.IsComplete() && !gameOverPopup_.IsRunning() && !levelLost_) LoseLevel();

    lastTime_ = now;
    if (level_.IsFoundAnimationFinished()) {
        SceneEffects::Run(effects_.comets[stopSlot_], "isDis = false;");
        ScoreManager::Instance()->SnapshotScore();
        stopSlot_ = (stopSlot_ + 1) % SceneEffects::kCometSlots;
    }
    TickHurryUp(frameTime_);
    banner_.Tick(ms);
    ShowButtonsForFader();
    // Comes after TickHurryUp, which may have resumed the clock, so that a timeless scene ends
    // each frame with it paused.
    if (GameProgress::Instance()->IsTimeless()) clock_.Pause();
    return true;
}

void HiddenObjectGame::TickPopups(unsigned ms) {
    const int step = static_cast<int>(ms);
    restartPopup_.Tick(step);
    gameOverPopup_.Tick(step);
    penaltyHelpPopup_.Tick(step);
    bonusHelpPopup_.Tick(step);
    helpPopup_.Tick(step);
}

// hintTime_ moves only while a hint is active. On reaching hintLifetime the effect is switched off
// and the time goes back to 0, which frees TryUseHint for the next hint.
void HiddenObjectGame::TickHint(unsigned ms) {
    if (hintTime_ < effects_.hintLifetime) {
        if (hintActive_) {
            hintTime_ += static_cast<int>(ms);
            effects_.hint.Update(ms);
        }
        return;
    }
    hintActive_ = false;
    effects_.hint.SetDone();
    hintTime_ = 0;
    SceneEffects::Run(effects_.hint, "gActive = false;");
}

// The same scheme for the penalty. Both the timed and the timeless effect are advanced and ended
// here, whichever was started; DrawScene picks the one to show.
void HiddenObjectGame::TickPenalty(unsigned ms) {
    if (penaltyActive_ && penaltyTime_ < effects_.penaltyExpiry) {
        penaltyTime_ += static_cast<int>(ms);
        effects_.penalty.Update(ms);
        effects_.timelessPenalty.Update(ms);
        effects_.penaltyStars.Update(ms);
    }
    if (penaltyTime_ >= effects_.penaltyExpiry) {
        penaltyActive_ = false;
        effects_.penalty.SetDone();
        effects_.timelessPenalty.SetDone();
        penaltyTime_ = 0;
        SceneEffects::Run(effects_.penalty, "isDrawing = false;");
        SceneEffects::Run(effects_.timelessPenalty, "isDrawing = false;");
    }
}

// Runs the one-time banner when the time left falls to kHurryUpAt. The game clock is paused on
// each frame of it, while bannerClock_ measures how long it stays up.
void HiddenObjectGame::TickHurryUp(unsigned ms) {
    if (clock_.GetShown() > kHurryUpAt || !hurryUpPending_ || level_.IsComplete()) return;
    clock_.Pause();
    banner_.Show();
    if (bannerClock_.Update(static_cast<int>(ms), true)) {
        hurryUpPending_ = false;
        if (!levelEndPending_) clock_.Resume();
        banner_.Hide();
    }
}

// Set afresh every frame from the fader, the mode and the level, so a button shown or hidden
// elsewhere lasts only until the next scene frame.
void HiddenObjectGame::ShowButtonsForFader() {
    const bool idle = faderIsIdle();
    ShowChild("pause", idle);
    ShowChild("hint", idle);
    // Once the scene is won the restart button stays, greyed: it no longer restarts.
    const bool timeless = GameProgress::Instance()->IsTimeless();
    ShowChild("reset", idle && timeless && !level_.IsComplete());
    ShowChild("reset_Disabled", idle && timeless && level_.IsComplete());
    hintButton_.SetEnabled(idle);
}

void HiddenObjectGame::Draw() {
    TRenderer* renderer = TRenderer::GetInstance();
    // The fade is drawn over the load screen too: the start click fades it
    // to black.
    if (!loadScreen_.Draw()) {
        renderer->Begin2d();
        DrawScene();
        renderer->End2d();
    }
    // The pointer is drawn after the fade and so stays visible on a black screen.
    renderer->Begin2d();
    ScreenFader::Instance()->Draw();
    DrawPointer();
    renderer->End2d();
}

// Back to front: what is drawn later covers what came before, so the hint lies over the objects
// but under the popups, and the results and banner cover the effects.
void HiddenObjectGame::DrawScene() {
    level_.Draw();
    effects_.hint.Draw(level_.GetHintPosition());
    pauseScreen_.Draw();
    gameOverPopup_.Draw();
    restartPopup_.Draw();
    penaltyHelpPopup_.Draw();
    bonusHelpPopup_.Draw();
    helpPopup_.Draw();
    panel_.Draw();
    for (int slot = 0; slot < SceneEffects::kCometSlots; ++slot) {
        effects_.comets[slot].Draw(effects_.cometPositions[slot]);
    }
    // An overlay hides the penalty and bonus effects but does not stop them: their timers go on in
    // OnTaskAnimate.
    if (!IsOverlayActive()) {
        if (penaltyActive_) {
            if (GameProgress::Instance()->IsTimeless()) {
                effects_.timelessPenalty.Draw(TVec3(329, 523, 0));
            } else {
                effects_.penalty.Draw(TVec3(449, 523, 0));
                effects_.penaltyStars.Draw(TVec3(449, 523, 0));
            }
        }
        effects_.quickBonus.Draw(panel_.BonusPoint());
    }
    results_.Draw();
    banner_.DrawCentred(240, 399, 270, oneMinuteText_);
    banner_.DrawHeader(280);
    hintButton_.SetRefusing(ScoreManager::Instance()->GetHintCount() == 0);
    hintButton_.Draw();
}
