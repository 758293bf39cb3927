#pragma once
// The Simon puzzle (window type "SimonWindow", inside the screen's modal
// window "SimonWindow"): the board plays a growing sequence of pads, each
// lit while its tone sounds, and the player repeats it by clicking the pads.
// Every round that is repeated right adds one random pad; repeating a
// sequence of the milestone length wins hints and shows the results card. A
// wrong click starts again from a single pad and opens the failure message.
// The screen script's buttons are children of this window, shown and hidden
// by name: "skip", "pause", "simonhint" and the card's "statistics_ok".
#include "gamekit/DialogPopup.h"
#include "gamekit/PauseLatch.h"
#include "framework/audio/Sound.h"
#include "framework/fx/LuaParticleSystem.h"
#include "framework/render/TextGraphic.h"
#include "framework/render/Texture.h"
#include "framework/window/WindowClass.h"
#include "minigames/SimonCursor.h"
#include "minigames/SimonPad.h"
#include "minigames/SimonSequence.h"
#include "minigames/SimonStatsPanel.h"
#include "progress/PauseScreenHold.h"

#include <memory>
#include <vector>

enum class SimonState { IntroWait = 0, Playback = 1, Input = 2, RoundPause = 3 };

class Simon : public TWindow {
public:
    static constexpr float kIntroWaitSeconds = 2;
    // The round pause is the win jingle's length less this.
    static constexpr float kRoundPauseShortening = 2;

    Simon();
    WINDOW_CLASS(Simon, TWindow)

    ~Simon() override;
    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;
    bool OnMouseDown(const TPoint& point) override;
    // Number keys press the pads, 1 for the first of settings.xml's Buttons;
    // while the tune is repeated the arrow keys (the d-pad) do too.
    bool OnKeyDown(char key, unsigned flags) override;
    // A stop of the focus ring; the pads light as the keys press them.
    bool TakesKeyFocus() const override { return true; }
    bool DrawsOwnKeyFocus() const override { return true; }
    void OnSetFocus(TWindow* previous) override;

    // Script functions.
    void HandleMessage(const str& message);
    bool IsWindowActive();
    int GetInstanceCount();

    // For the test driver's queries.
    SimonState GetPhase() const { return phase_; }
    const SimonSequence& GetSequence() const { return sequence_; }
    const std::vector<std::unique_ptr<SimonPad>>& GetPads() const { return pads_; }
    const SimonStatsPanel& GetResults() const { return results_; }
    // Particles of the milestone flourish now alive.
    std::size_t CountFlourishParticles() const { return effect_.CountParticles(); }
    bool IsRunning() const { return running_; }
    int GetMilestone() const { return milestone_; }
    bool IsPauseLatched() const { return pauseLatch_.IsLatched(); }
    bool IsPausePopupRunning() const { return pausePopup_.IsRunning(); }
    bool IsSkipPopupRunning() const { return skipPopup_.IsRunning(); }
    bool IsFailurePopupRunning() const { return failurePopup_.IsRunning(); }
    bool IsHelpPopupRunning() const { return helpPopup_.IsRunning(); }
    const str& GetRoundsText() const;

private:
    void LoadConfig();
    int RandomPad();
    void AppendRandomPad();
    void ShowChild(const char* name, bool shown);
    // Pause and skip, live or greyed (while the results card is up).
    void ShowGameButtons(bool live);
    void SetAllPadsIdle();
    void RunEffectScript(const str& text);
    void FadeToNext();
    bool IsDialogOver() const;
    void HoldForPause(bool held);

    // The rounds.
    void TickPhase(int delta);
    void CompleteRound();
    void StartNextRound();
    void PressPad(int pad);
    int ArrowPad(char key) const;
    void DrawPadNumbers();
    void Fail();
    void Restart();

    SimonCursorPictures cursorPictures_;
    SimonState phase_ = SimonState::IntroWait;
    std::vector<std::unique_ptr<SimonPad>> pads_;
    SimonSequence sequence_;
    float timer_ = 0;
    bool running_ = true;
    int milestone_ = 0;
    int milestoneOffset_ = 0;
    bool tutorialChecked_ = false;
    unsigned lastClockTime_ = 0;
    int frameDelta_ = 0;

    TSoundRef winSound_, sequenceCompleteSound_, gameOverSound_;
    TTextureRef frame_, hand_;
    DialogPopup pausePopup_, skipPopup_, helpPopup_, failurePopup_;
    PauseLatch pauseLatch_{pausePopup_.GetClock(), [this](bool held) { HoldForPause(held); }};
    PauseScreenHold pauseHold_;
    TTextGraphic* roundsValue_ = nullptr;
    TTextGraphic* hintText_ = nullptr;
    TTextGraphic* roundsLabel_ = nullptr;
    TTextGraphic* padNumber_ = nullptr;
    bool padNumbers_ = false;  // "Symbols on colours": the pads show their number keys
    SimonStatsPanel results_;
    TLuaParticleSystem effect_;
};
