// The Concentration window's frame: what advances every frame, the clicks
// on the cards, and the drawing.
#include "minigames/Concentration.h"

#include "framework/core/Event.h"
#include "framework/data/StringTable.h"
#include "framework/render/Renderer.h"
#include "framework/window/FocusGlow.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenAward.h"
#include "progress/ScreenFader.h"

#include <algorithm>

namespace {
const TColor kBlack(0, 0, 0, 1);
const TColor kParchment(204 / 255.0f, 198 / 255.0f, 183 / 255.0f, 1);
const TColor kLampWords(0.5f, 0.5f, 0.4f, 1);

void drawText(TTextGraphic* graphic, const str& text, int x, int y, int size, const TColor& color) {
    if (!graphic) return;
    graphic->SetText(text);
    graphic->SetColor(color);
    graphic->Draw(TPoint(x, y), size, 1, 0, 1, TTextureRef());
}

int hintCounterX(int hints) {
    if (hints <= 9) return 541;
    if (hints <= 98) return 537;
    return 530;
}
}  // namespace

// A dialog over the puzzle (pause, help, skip question) holds the board
// still: its clock, cards and panels wait; only the popups play out.
bool Concentration::IsCovered() const {
    const TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    return top && top != GetOwnerModal();
}

bool Concentration::OnTaskAnimate() {
    const bool covered = IsCovered();
    // The flag is taken once, on the first frame after the opening fade.
    if (!tutorialChecked_ && !covered && ScreenFader::Instance()->GetState() == ScreenFader::kIdle) {
        tutorialChecked_ = true;
        PlayerPrefs* prefs = PlayerPrefs::Instance();
        if (prefs && prefs->TakeFirstTimeFlag("concentration_tutorials")) helpPopup_.Start();
    }
    TWindowManager::GetInstance()->InvalidateScreen();

    // A game's first frame (no reading before it) counts nothing, so that the
    // opening fade from black plays in full as on every other screen.
    const unsigned now = GetWindowAnim()->GetTime();
    const unsigned delta = lastClockTime_ == 0 ? 0 : std::min(now - lastClockTime_, kMaxFrameTime);
    const int ms = static_cast<int>(delta);
    if (covered) {
        pausePopup_.Tick(ms);
        skipPopup_.Tick(ms);
        helpPopup_.Tick(ms);
        if (lastClockTime_ != 0) lastClockTime_ = now;
        return true;
    }

    if (rebusPanel_.Tick(ms) && inPlay_) {
        ShowChild("rebus_ok", true);
        ShowPanelButtons();
    }
    if (results_.Tick(static_cast<float>(delta))) {
        inPlay_ = false;
        ShowChild("ok", true);
        ShowPanelButtons();
    }
    if (retryPanel_.Tick(ms)) {
        ShowChild("retry_no", true);
        ShowChild("retry_yes", true);
        ShowPanelButtons();
    }
    pausePopup_.Tick(ms);
    skipPopup_.Tick(ms);
    helpPopup_.Tick(ms);
    if (ScreenFader::Instance()->Tick(ms)) {
        ShowChild("skip", true);
        ShowChild("pause", true);
        ShowChild("hint", true);
    }
    celebration_.Update(delta);

    if (lastClockTime_ == 0) lastClockTime_ = now;
    const float seconds = static_cast<float>(now - lastClockTime_) / 1000;
    lastClockTime_ = now;
    board_.TickCards(seconds);
    clock_.Update(ms, false);
    board_.TickLabel(static_cast<float>(delta));
    if (board_.IsSolved()) TickSolvedBoard(delta);
    return true;
}

// From the cleared board to the award: the celebration, the rebus answer
// after a while, and the hints once the player has read it.
void Concentration::TickSolvedBoard(unsigned delta) {
    const int elapsed = clock_.GetElapsed();
    results_.SetTimeTaken(clock_.GetText());
    board_.AddLabelTime(static_cast<float>(delta));
    clock_.Pause();
    if (!celebrationSent_) {
        celebration_.GetScript()->DoLuaString("globalDraw  = true;", -1, 0);
        celebrationSent_ = true;
        return;
    }
    if (board_.GetLabelTime() > kRebusDelay) {
        pauseHold_.Set(true);
        if (inPlay_) rebusPanel_.Show();
    }
    if (!results_.IsRunning()) return;
    rebusPanel_.Hide();
    // The card shows what this game adds to the bank: the screen pays once,
    // a retry only what a better finish is worth more.
    gameAward_ = award_.HintsFor(elapsed, GameProgress::Instance()->IsTimeless());
    results_.SetHintsEarned(ScreenAward::Pay(gameAward_));
    board_.ClearLabelTime();
    board_.EndResolutions();
}

TPoint Concentration::CellPoint(int cell) const {
    const TTextureRef& back = cellPictures_[0];
    const TVec2 centre = ConcentrationGrid(back ? back->GetWidth() : 0, back ? back->GetHeight() : 0).Centre(cell);
    return TPoint(static_cast<int>(centre.x), static_cast<int>(centre.y));
}

bool Concentration::OnBoardKey(char key) {
    constexpr int columns = ConcentrationGrid::kColumns;
    const int row = keyCell_ / columns;
    const int column = keyCell_ % columns;
    switch (key) {
        case TEvent::kLeft: keyCell_ = row * columns + std::max(0, column - 1); break;
        case TEvent::kRight: keyCell_ = row * columns + std::min(columns - 1, column + 1); break;
        case TEvent::kUp: keyCell_ = std::max(0, row - 1) * columns + column; break;
        case TEvent::kDown: keyCell_ = std::min(columns - 1, row + 1) * columns + column; break;
        case TEvent::kEnter:
        case TEvent::kSpace:
            if (!IsWindowActive()) return false;
            OnMouseDown(CellPoint(keyCell_));
            return true;
        default: return false;
    }
    TWindowManager::GetInstance()->InvalidateScreen();
    return true;
}

void Concentration::DrawKeyCursor() {
    const TWindowManager* manager = TWindowManager::GetExisting();
    const TTextureRef& back = cellPictures_[0];
    if (!manager || manager->GetRingWindow() != this || !back || !IsWindowActive()) return;
    const TPoint centre = CellPoint(keyCell_);
    const int halfWidth = back->GetWidth() / 2;
    const int halfHeight = back->GetHeight() / 2;
    DrawFocusGlow(TRect(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight), 8);
}

bool Concentration::OnMouseDown(const TPoint& point) {
    const TTextureRef& back = cellPictures_[0];
    const ConcentrationGrid grid(back ? back->GetWidth() : 0, back ? back->GetHeight() : 0);
    const ConcentrationBoard::ClickResult result = board_.Click(grid.CellAt(point));
    if (result.turned && mouseDownSound_) mouseDownSound_->Play(false);
    switch (result.sound) {
    case ConcentrationBoard::kMatchedSound:
        if (matchedSound_) matchedSound_->Play(false);
        break;
    case ConcentrationBoard::kMismatchSound:
        if (mismatchSound_) mismatchSound_->Play(false);
        break;
    case ConcentrationBoard::kWildcardSound:
        if (wildcardSound_) wildcardSound_->Play(false);
        break;
    case ConcentrationBoard::kNoSound:
        break;
    }
    TWindowManager::GetInstance()->InvalidateScreen();
    return true;
}

void Concentration::Draw() {
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->Begin2d();
    rebusPicture_.Draw();
    celebration_.Draw(TVec3(430, 300, 0));
    for (const ConcentrationCard& card : board_.GetCards()) card.Draw(faces_);
    if (board_.IsSolved()) rebusPanel_.Draw(rebusX_, rebusY_, 405, 280, rebusText_);
    if (board_.GetLabel() == ConcentrationBoard::kMatchLabel) matchPicture_.Draw();
    if (board_.GetLabel() == ConcentrationBoard::kNoMatchLabel) noMatchPicture_.Draw();
    DrawTexts();
    DrawKeyCursor();
    results_.Draw();
    ScreenFader::Instance()->Draw();
    retryPanel_.DrawCentred(300, 412, 330, retryText_);
    retryPanel_.DrawHeader(222);
    pausePopup_.Draw();
    skipPopup_.Draw();
    helpPopup_.Draw();
    renderer->End2d();
}

// The clock stands at x 290 unless the label just drawn ("Time :") reaches
// further in the game's font; then it follows the label.
int Concentration::ClockTextX() const {
    if (!hintAndTimeText_) return 290;
    TRect bounds;
    hintAndTimeText_->GetTextBounds(bounds);
    return std::max(290, 220 + bounds.right + 10);
}

void Concentration::DrawTexts() {
    const int hints = ScoreManager::Instance()->GetHintCount();
    const str counter = hints >= 999 ? str("999") : str::format("%d", hints);
    drawText(hintAndTimeText_, counter, hintCounterX(hints), 552, 32, kBlack);
    // The time line sits in the middle of the bar.
    constexpr int timeTop = 544;
    const TStringTable* strings = TStringTable::GetInstance();
    drawText(hintAndTimeText_, strings->GetString("concentrationtime"), 220, timeTop, 32, kParchment);
    const int clockX = ClockTextX();
    drawText(hintAndTimeText_, clock_.GetText(), clockX, timeTop, 32, kParchment);
    drawText(matchText_, strings->GetString("concentrationmatch"), 135, 510, 16, kLampWords);
    drawText(noMatchText_, strings->GetString("concentrationnomatch"), 622, 510, 16, kLampWords);
}
