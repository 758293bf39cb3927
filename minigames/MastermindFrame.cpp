// Mastermind's frame: what advances every frame, and the drawing.
#include "minigames/Mastermind.h"

#include "framework/render/Renderer.h"
#include "framework/window/Button.h"
#include "framework/window/WindowManager.h"
#include "minigames/MastermindHintCounter.h"
#include "minigames/MastermindLayout.h"
#include "minigames/MastermindPulse.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenAward.h"
#include "progress/ScreenFader.h"

namespace {
const TColor kTitleColor(173 / 255.0f, 193 / 255.0f, 161 / 255.0f, 1);
const TColor kLegendColor(0.5f, 0.65f, 0.72f, 1);
const TColor kBlack(0, 0, 0, 1);

// The text and colour are set before each draw, because one graphic serves several strings in the
// same frame.
void drawText(TTextGraphic* graphic, const str& text, int x, int y, const TColor& color, int size) {
    if (!graphic) return;
    graphic->SetText(text);
    graphic->SetColor(color);
    graphic->Draw(TPoint(x, y), size, 1, 0, 1, TTextureRef());
}
}  // namespace

// Called every frame, but waits until the screen fader is idle, so the help is not opened over a
// fade. The latch is set before the preferences are looked at, so a null PlayerPrefs is not tried
// again on the next frame.
void Mastermind::CheckTutorial() {
    if (tutorialChecked_ || ScreenFader::Instance()->GetState() != ScreenFader::kIdle) return;
    tutorialChecked_ = true;
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (prefs && prefs->TakeFirstTimeFlag("mastermind_tutorials")) helpPopup_.Start();
}

bool Mastermind::OnTaskAnimate() {
    CheckTutorial();
    TWindowManager::GetInstance()->InvalidateScreen();

    const unsigned now = GetWindowAnim()->GetTime();
    // Milliseconds since the last frame. A step above kMaxFrameTime counts as 0 instead of being
    // cut to the limit, so a long stall moves no timer on. The subtraction is unsigned: a clock
    // that went back gives a huge number, which the same test catches.
    frameTime_ = now - lastTime_;
    if (frameTime_ > kMaxFrameTime) frameTime_ = 0;
    lastTime_ = now;
    const unsigned delta = frameTime_;
    const int ms = static_cast<int>(delta);

    particles_.Update(delta);
    if (ScreenFader::Instance()->Tick(ms)) {
        for (const char* name : {"reveal", "go", "skip", "pause", "hint"}) ShowChild(name, true);
    }
    TWindow* go = GetChildWindow("go", -1);
    // This can only raise hoverGo_; OnMouseMove works it out afresh from the pointer.
    if (go && go->IsKindOf(TButton::ClassId()) && static_cast<TButton*>(go)->IsHighlighted()) hoverGo_ = true;
    if (results_.Tick(static_cast<float>(delta))) {
        inputEnabled_ = false;
        ShowChild("ok", true);
    }
    pausePopup_.Tick(ms);
    skipPopup_.Tick(ms);
    helpPopup_.Tick(ms);
    if (retryPanel_.Tick(ms)) {
        ShowChild("retry_no", true);
        ShowChild("retry_yes", true);
    }
    // pulse_ has two meanings. In play it is an opacity between 0.3 and 1. Once revealing_ is set
    // the swing stops, and RunLoss or RunWin uses the same field to count milliseconds.
    if (!revealing_) SwingMastermindPulse(pulse_, pulseRising_, static_cast<float>(delta));
    if (inputEnabled_) RunLoss(delta);
    // RunLoss leaves a solved code alone and RunWin an unsolved one, so at most one of them adds
    // to pulse_ in a frame. RunWin's false skips the pause hold below for that frame.
    if (!RunWin(delta)) return true;
    if (!inputEnabled_) pauseHold_.Set(true);
    return true;
}

// Leads an unsolved puzzle to the retry panel, from the moment currentRow_ is 0 or revealing_ is
// already set. Turning input off at the end is what stops OnTaskAnimate from calling this again.
void Mastermind::RunLoss(unsigned delta) {
    const bool solved = hintPegs_.IsSolved();
    if (solved || (!revealing_ && currentRow_ != 0)) return;
    revealing_ = true;
    selectedColour_ = kEmpty;
    pulse_ += static_cast<float>(delta);
    if (pulse_ > 0 && pulse_ < 50 && revealSound_) revealSound_->Play(false);
    if (pulse_ <= kRevealTime) return;
    pulse_ = 0;
    results_.attempts = kFirstRow - currentRow_;
    if (music_) music_->Kill();
    inputEnabled_ = false;
    retryText_ = config_.retryFailureText;
    retryPanel_.Show();
    ShowPlayControls(false);
}

// Leads a solved puzzle through the celebration to the results card, timed by pulse_. Once
// results_ is running, the next call turns input off and later calls leave at the first line, so
// the award is paid once.
bool Mastermind::RunWin(unsigned delta) {
    if (!hintPegs_.IsSolved() || !inputEnabled_) return true;
    revealing_ = true;
    selectedColour_ = kEmpty;
    pulse_ += static_cast<float>(delta);
    if (results_.IsRunning()) {
        inputEnabled_ = false;
        pauseHold_.Set(true);
    }
    if (pulse_ > kCelebrationAt && !celebrationSent_) {
        particles_.GetScript()->DoLuaString("globalDraw  = true;", -1, 0);
        celebrationSent_ = true;
        return false;
    }
    if (pulse_ <= kResultsAt) return true;
    pulse_ = 0;
    // ScoreGuess has already moved currentRow_ past the winning guess, so that guess is counted
    // too: a row three below kFirstRow in number means 3 attempts.
    const int attempts = kFirstRow - currentRow_;
    results_.attempts = attempts;
    // The card shows what this win adds to the bank: a retry never pays twice.
    results_.hintBonus = ScreenAward::Pay(MastermindHintAward(attempts, config_.awards));
    pauseHold_.Set(true);
    results_.Start();
    ShowPlayControls(false);
    return true;
}

// Paints back to front: the cards cover the board, the fader covers the cards, and the popups come
// last so that a fade does not hide them.
void Mastermind::Draw() {
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->Begin2d();
    const bool solved = hintPegs_.IsSolved();
    if (currentRow_ != 0 && !solved && arrow_) arrow_->DrawSprite(407, 99.0f + 44 * currentRow_, pulse_, 1, 0, 0);
    DrawTitle();
    if (revealing_) {
        // One SceneObject serves each colour, so it must be drawn before it is moved again: a code
        // starting with the same colour twice draws one object at x 250, then at 329.
        for (int i = 0; i < kMastermindPositions; ++i) {
            SceneObject& peg = codePegs_[code_[i]];
            peg.SetPosition(250.0f + 79 * i, 73);
            peg.Draw();
        }
    }
    DrawCounterAndLegend();
    DrawBoard();
    DrawPalette();
    hintPegs_.Draw();
    hintPegs_.DrawLegend();
    DrawPickedColour();
    DrawKeyCursor();
    results_.Draw();
    retryPanel_.DrawCentred(300, 412, 330, retryText_);
    retryPanel_.DrawHeader(222);
    ScreenFader::Instance()->Draw();
    if (rowComplete_ && goGlow_) goGlow_->DrawSprite(659, 484, pulse_, 1, pulse_ - 0.4f, 0);
    particles_.Draw(TVec3(430, 300, 0));
    pausePopup_.Draw();
    skipPopup_.Draw();
    helpPopup_.Draw();
    renderer->End2d();
}

// An unsolved code shows the loss text once it is being revealed or row 0 is reached; during play
// the title stays empty. Draw leaves out its own arrow when the code is solved, so the one here is
// the only one.
void Mastermind::DrawTitle() {
    const bool solved = hintPegs_.IsSolved();
    str title;
    if ((revealing_ && !solved) || (currentRow_ == 0 && !solved)) {
        title = config_.lossText;
    } else if (solved) {
        title = config_.winText;
        if (key_) key_->DrawSprite(105, 68, 1, 1, 0, 0);
        if (arrow_) arrow_->DrawSprite(407, 70, 1, 1, 0, 0);
    }
    drawText(largeText_, title, 340, 30, kTitleColor, 26);
}

void Mastermind::DrawCounterAndLegend() {
    const int hints = ScoreManager::Instance()->GetHintCount();
    drawText(largeText_, MastermindHintCounterText(hints), MastermindHintCounterX(hints), 555, kBlack, 26);
    // The black copies lie one pixel right and down as a shadow, so they go first.
    drawText(smallText_, config_.rightPlaceText, 186, 555, kBlack, 16);
    drawText(smallText_, config_.wrongPlaceText, 186, 577, kBlack, 16);
    drawText(smallText_, config_.rightPlaceText, 185, 554, kLegendColor, 16);
    drawText(smallText_, config_.wrongPlaceText, 185, 576, kLegendColor, 16);
}

void Mastermind::DrawBoard() {
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kMastermindPositions; ++c) {
            const int colour = board_[r][c];
            if (colour == kEmpty) continue;
            SceneObject& peg = r == currentRow_ ? glowPegs_[colour] : palettePegs_[colour];
            const TVec2 hole = mastermind_layout::HolePosition(r, c);
            peg.SetPosition(hole.x, hole.y);
            peg.Draw();
        }
    }
}

void Mastermind::DrawPalette() {
    for (int i = 0; i < colourCount_; ++i) {
        const TVec2 place = mastermind_layout::PalettePosition(i);
        slot_.SetPosition(place.x, place.y);
        slot_.Draw();
        if (glows_[i]) glows_[i]->DrawSprite(place.x, place.y, pulse_, 1, 0, 0);
        // DrawBoard has just moved these same objects to holes, so they are put back in their
        // slots before drawing. DrawPickedColour moves one again and has to run later.
        palettePegs_[i].SetPosition(place.x, place.y);
        palettePegs_[i].Draw();
    }
}

void Mastermind::DrawPickedColour() {
    if (selectedColour_ == kEmpty) return;
    SceneObject& peg = palettePegs_[selectedColour_];
    peg.SetPosition(static_cast<float>(dragPosition_.x), static_cast<float>(dragPosition_.y));
    // The peg in hand is hidden near the top and bottom edges and over the go button: at y 110 it
    // is not drawn, at 111 it is.
    if (dragPosition_.y > 110 && dragPosition_.y < 535 && inputEnabled_ && !hoverGo_) peg.Draw();
}
