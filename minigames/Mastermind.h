#pragma once
// The code-breaking puzzle (window type "MastermindWindow"). The game hides
// a code of five pegs drawn from N colours; the player picks colours from
// the palette on the right, fills the current row of the board and presses
// "go"; the row is scored with feedback pins, and play moves up one row.
// Breaking the code awards hints and shows the results card; running out of
// rows, or "reveal", shows the code and offers a retry. The screen script
// builds the buttons as children of this window; it shows and hides them by
// name: "reveal", "go", "skip", "pause", "hint", "ok", "retry_yes",
// "retry_no".
#include "gamekit/DialogPopup.h"
#include "gamekit/PauseLatch.h"
#include "gamekit/MessagePanel.h"
#include "gamekit/SceneObject.h"
#include "framework/audio/Sound.h"
#include "framework/fx/LuaParticleSystem.h"
#include "framework/render/TextGraphic.h"
#include "framework/window/WindowClass.h"
#include "minigames/MastermindCode.h"
#include "minigames/MastermindConfig.h"
#include "minigames/MastermindHintPegBoard.h"
#include "minigames/MastermindStatsPanel.h"
#include "progress/PauseScreenHold.h"

class Mastermind : public TWindow {
public:
    static constexpr int kRows = 10;
    static constexpr int kFirstRow = 9;
    static constexpr int kEmpty = -1;
    static constexpr int kColourPictures = 5;
    // Frame times above this count as 0, so a stall moves nothing on.
    static constexpr unsigned kMaxFrameTime = 500;
    // After a loss, the code shows this long before the retry panel.
    static constexpr float kRevealTime = 100;
    // After a win: the celebration, then the hints and the results card.
    static constexpr float kCelebrationAt = 500;
    static constexpr float kResultsAt = 3000;

    Mastermind();
    WINDOW_CLASS(Mastermind, TWindow)

    ~Mastermind() override;
    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    // The board is a stop of the keyboard's focus ring; while the ring is on
    // it, its own cursor shows the hole or colour the keys act on.
    bool OnKeyDown(char key, unsigned flags) override;
    bool TakesKeyFocus() const override { return true; }
    bool DrawsOwnKeyFocus() const override { return true; }

    void HandleMessage(const str& message);
    // True while neither the results card nor the retry panel shows.
    bool WindowActive();

    // For the test driver's queries.
    const MastermindCode& GetCode() const { return code_; }
    int GetHole(int row, int column) const { return board_[row][column]; }
    int GetColourCount() const { return colourCount_; }
    int GetCurrentRow() const { return currentRow_; }
    int GetSelectedColour() const { return selectedColour_; }
    bool IsRowComplete() const { return rowComplete_; }
    bool IsRevealing() const { return revealing_; }
    bool IsInputEnabled() const { return inputEnabled_; }
    bool IsCelebrationSent() const { return celebrationSent_; }
    bool IsPauseLatched() const { return pauseLatch_.IsLatched(); }
    bool IsRetryShown() const { return retryPanel_.IsShown(); }
    // One of the pause, skip and help popups is opening its dialog.
    bool IsPopupRunning() const;
    float GetPulse() const { return pulse_; }
    const HintPegBoard& GetHintPegs() const { return hintPegs_; }
    const MastermindStatsPanel& GetResults() const { return results_; }
    const MastermindConfig& GetConfig() const { return config_; }

private:
    void ResetGame();
    void GenerateCode(int colourCount);
    void LoadConfig();
    void LoadPictures();
    void ScoreGuess(int row);
    void UpdateRowComplete();
    void AcceptResult();
    void FadeToNext();
    void ShowChild(const char* name, bool shown);
    // Reveal, go, pause and skip, live or greyed (while a card or panel is up).
    void ShowPlayControls(bool live);
    void HideRetryPanel();
    void HoldForPause(bool held);
    // The keys (MastermindInput.cpp): number keys set a colour into the next
    // empty hole, the arrows move the cursor over the row's holes (0-4) and
    // the palette (5 on), Enter takes a colour or sets it, or plays the row.
    bool OnPlayKey(char key);
    void SetHoleFromKeys(int column, int colour);
    int NextEmptyHole() const;
    void DrawKeyCursor();

    // Per-frame parts.
    void CheckTutorial();
    void RunLoss(unsigned delta);
    // False when the frame ends early (the celebration was just sent).
    bool RunWin(unsigned delta);

    void DrawTitle();
    void DrawCounterAndLegend();
    void DrawBoard();
    void DrawPalette();
    void DrawPickedColour();
    void DrawPopups();

    // Game state.
    MastermindCode code_{};
    bool codeDealt_ = false;
    int board_[kRows][kMastermindPositions];
    MastermindCode guess_{};
    int colourCount_ = kColourPictures;
    int currentRow_ = kFirstRow;
    int selectedColour_ = kEmpty;
    bool dragging_ = false;
    TPoint dragPosition_;
    TPoint lastMouse_;
    bool rowComplete_ = false;
    bool revealing_ = false;
    bool celebrationSent_ = false;
    bool inputEnabled_ = true;
    bool pulseRising_ = true;
    bool hoverGo_ = false;
    int keyCursor_ = 0;
    int keyColour_ = kEmpty;
    // Opacity of the arrow and the glows; after a win or a loss it counts
    // the milliseconds of the ending instead.
    float pulse_ = 0;
    HintPegBoard hintPegs_;
    // The pegs and pins carry signs ("Symbols on colours").
    bool signs_ = false;
    MastermindConfig config_;

    // The frame.
    DialogPopup pausePopup_;
    DialogPopup skipPopup_;
    DialogPopup helpPopup_;
    PauseLatch pauseLatch_{pausePopup_.GetClock(), [this](bool held) { HoldForPause(held); }};
    PauseScreenHold pauseHold_;
    bool tutorialChecked_ = false;
    unsigned lastTime_ = 0;
    unsigned frameTime_ = 0;
    MastermindStatsPanel results_;
    MessagePanel retryPanel_;
    str retryText_;
    TLuaParticleSystem particles_{nullptr};

    // Pictures, sounds and texts.
    SceneObject palettePegs_[kColourPictures];
    SceneObject codePegs_[kColourPictures];
    SceneObject glowPegs_[kColourPictures];
    SceneObject slot_;
    TTextureRef glows_[kColourPictures];
    TTextureRef goGlow_, arrow_, key_;
    TSoundRef pegPlacedSound_, revealSound_, feedbackSound_, music_;
    TTextGraphic* smallText_ = nullptr;
    TTextGraphic* largeText_ = nullptr;
};
