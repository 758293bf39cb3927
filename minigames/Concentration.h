#pragma once
// The Concentration puzzle (window type "ConcentrationWindow", inside the
// screen's modal window "ConcentrationWindow"): 25 cards over a rebus
// picture, 12 pairs and a wildcard. When the board is cleared the rebus
// answer is shown; once the player has read it the results card gives the
// time taken and the hints earned by time slots. The screen script builds
// the buttons as children of this window; the puzzle shows and hides them
// by name and hears them through SendGameMessage.
#include "gamekit/DialogPopup.h"
#include "gamekit/PauseLatch.h"
#include "gamekit/MessagePanel.h"
#include "gamekit/SceneObject.h"
#include "framework/audio/Sound.h"
#include "framework/fx/LuaParticleSystem.h"
#include "framework/render/TextGraphic.h"
#include "framework/window/WindowClass.h"
#include "minigames/ConcentrationAward.h"
#include "minigames/ConcentrationBoard.h"
#include "progress/GameClock.h"
#include "progress/PauseScreenHold.h"
#include "minigames/ConcentrationStatsPanel.h"

class Concentration : public TWindow {
public:
    // Frame times are cut to this, so nothing jumps after a stall.
    static constexpr unsigned kMaxFrameTime = 500;
    // Milliseconds from the solved board to the rebus answer.
    static constexpr float kRebusDelay = 2500;

    Concentration();
    WINDOW_CLASS(Concentration, TWindow)

    ~Concentration() override;
    void Init(TWindowStyle& style) override;
    void PostChildrenInit(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;
    bool OnMouseDown(const TPoint& point) override;
    // While the focus ring is on the board, the arrows move a cursor over
    // the cards and Enter (or Space) turns the card under it, as a click.
    bool OnKeyDown(char key, unsigned flags) override;
    bool TakesKeyFocus() const override { return true; }
    bool DrawsOwnKeyFocus() const override { return true; }

    void HandleMessage(const str& message);
    // No card, answer or retry offer stands over the board.
    bool IsWindowActive();

    // For the test driver's queries.
    const ConcentrationBoard& GetBoard() const { return board_; }
    const GameClock& GetClock() const { return clock_; }
    const ConcentrationStatsPanel& GetResults() const { return results_; }
    const ConcentrationAward& GetAward() const { return award_; }
    bool IsInPlay() const { return inPlay_; }
    bool IsRebusShown() const { return rebusPanel_.IsShown(); }
    bool IsRetryShown() const { return retryPanel_.IsShown(); }
    bool IsPauseLatched() const { return pauseLatch_.IsLatched(); }
    bool IsCelebrationSent() const { return celebrationSent_; }
    // The pause, skip or help popup plays.
    bool IsPopupRunning() const {
        return pausePopup_.IsRunning() || skipPopup_.IsRunning() || helpPopup_.IsRunning();
    }
    const str& GetRebusText() const { return rebusText_; }
    // A screen point on the card of the cell.
    TPoint CellPoint(int cell) const;
    bool OnBoardKey(char key);
    void DrawKeyCursor();

private:
    void LoadConfig();
    void ResetGame();
    void LoadBoard();
    void ShowPlayButtons();
    void ShowChild(const char* name, bool shown);
    void ShowPanelButtons();
    void FadeToNext();
    void PlayMusic(bool playing);
    void HoldForPause(bool held);

    // Parts of the frame.
    bool IsCovered() const;
    void TickSolvedBoard(unsigned delta);
    void DrawTexts();
    int ClockTextX() const;

    DialogPopup pausePopup_;
    DialogPopup skipPopup_;
    DialogPopup helpPopup_;
    PauseLatch pauseLatch_{pausePopup_.GetClock(), [this](bool held) { HoldForPause(held); }};
    PauseScreenHold pauseHold_;
    bool tutorialChecked_ = false;
    unsigned lastClockTime_ = 0;

    ConcentrationBoard board_;
    bool inPlay_ = true;
    bool celebrationSent_ = false;
    ConcentrationCard::Faces faces_;
    ConcentrationBoard::CellPictures cellPictures_;
    int keyCell_ = 0;
    SceneObject rebusPicture_;
    str rebusText_;
    int rebusX_ = 0;
    int rebusY_ = 0;
    ConcentrationAward award_;
    // What the last finished game was worth, paid or not.
    int gameAward_ = 0;
    GameClock clock_;
    SceneObject matchPicture_;
    SceneObject noMatchPicture_;
    MessagePanel rebusPanel_;
    MessagePanel retryPanel_;
    ConcentrationStatsPanel results_;
    TSoundRef music_;
    TSoundRef mouseDownSound_, matchedSound_, mismatchSound_, wildcardSound_;
    str retryText_;
    str retrySlowText_;
    str retryBestText_;
    str retryHeader_;
    TTextGraphic* hintAndTimeText_ = nullptr;
    TTextGraphic* matchText_ = nullptr;
    TTextGraphic* noMatchText_ = nullptr;
    TLuaParticleSystem celebration_;
};
