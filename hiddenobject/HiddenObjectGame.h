#pragma once
// The window of a hidden-object scene (window type "GameWindow", inside the
// scene's modal window "thegame"). It runs the scene from loading through
// play to the results card: it loads the level's pictures behind the load
// screen, turns clicks into finds and misses, runs hints, penalties and
// bonuses, the clock and its hurry-up banner, answers the scripts'
// messages, and hands score, hints and progress to ScoreManager and
// GameProgress.
#include "gamekit/DialogPopup.h"
#include "gamekit/ImageButton.h"
#include "hiddenobject/LoadScreen.h"
#include "gamekit/MessagePanel.h"
#include "gamekit/PauseLatch.h"
#include "gamekit/PauseTransition.h"
#include "hiddenobject/HiddenObjectLevel.h"
#include "hiddenobject/MisclickTracker.h"
#include "hiddenobject/ObjectListPanel.h"
#include "hiddenobject/QuickFindTracker.h"
#include "hiddenobject/SceneEffects.h"
#include "hiddenobject/ScenePointer.h"
#include "hiddenobject/TextEffects.h"
#include "framework/audio/Sound.h"
#include "framework/window/WindowClass.h"
#include "progress/GameClock.h"
#include "progress/PauseScreenHold.h"
#include "hiddenobject/LevelStatsPanel.h"

#include <vector>

class HiddenObjectGame : public TWindow {
public:
    // Frame times in play are cut to this, so no timer jumps after a stall.
    static constexpr unsigned kMaxFrameTime = 500;
    static constexpr int kResultsDelay = 2500;
    static constexpr int kHurryUpAt = 60000;
    static constexpr int kBannerTime = 3000;
    static constexpr int kMinHintRadius = 60;

    HiddenObjectGame();
    WINDOW_CLASS(HiddenObjectGame, TWindow)

    ~HiddenObjectGame() override;
    void Init(TWindowStyle& style) override;
    void PostChildrenInit(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;
    bool OnMouseDown(const TPoint& point) override;
    bool OnMouseUp(const TPoint& point) override;
    bool OnMouseMove(const TPoint& point) override;
    // While the focus ring is on the scene (not one of its buttons), the
    // arrow keys and a pad's stick move a pointer, Enter (a pad's A) clicks
    // at it and "h" (the right shoulder) takes a hint.
    bool OnKeyDown(char key, unsigned flags) override;
    bool OnKeyUp(char key, unsigned flags) override;
    bool TakesKeyFocus() const override { return true; }
    bool DrawsOwnKeyFocus() const override { return true; }
    // For the driver: where the pointer is and whether it shows.
    TPoint GetPointer() const { return pointer_.GetPoint(); }
    bool IsPointerShown() const;

    void HandleMessage(const str& message);
    // Whether the scene may be restarted now: only in timeless mode, while
    // the scene is still being played and no dialog is opening over it. The
    // "reset" button and the pause menu both ask this.
    bool IsRestartOffered();

    // The scoring rules.
    void TryUseHint();
    void LoseLevel();
    void RestartLevel();

    // For the test driver's queries.
    const HiddenObjectLevel& GetLevel() const { return level_; }
    const LoadScreen& GetLoadScreen() const { return loadScreen_; }
    const ObjectListPanel& GetPanel() const { return panel_; }
    const GameClock& GetClock() const { return clock_; }
    const LevelStatsPanel& GetResults() const { return results_; }
    bool IsHintActive() const { return hintActive_; }
    bool IsPenaltyActive() const { return penaltyActive_; }
    bool IsBannerShown() const { return banner_.IsShown(); }
    bool IsOverlayActive() const;
    // One of the five dialog popups is opening its dialog (the pause screen aside).
    bool IsPopupRunning() const;
    int GetStartCounter() const { return startCounter_; }
    bool IsPauseLatched() const { return pauseLatch_.IsLatched(); }
    // Whether a click at the point would reach this window's play (not a
    // child window, the panel or the hint button).
    bool IsOpenPlayPoint(const TPoint& point);

private:
    void ReadCommonData();
    void SetUpPopups();
    void LayOutStartNames();
    void ShowChild(const char* name, bool shown);
    void PauseSounds(bool paused);
    void PauseEffectSounds(bool paused);
    void HoldForPause(bool held);
    void KillMusic();

    // Per-frame parts of play.
    void TickPopups(unsigned ms);
    void TickHint(unsigned ms);
    void TickPenalty(unsigned ms);
    void TickHurryUp(unsigned ms);
    void ShowButtonsForFader();
    void AwardTimeSaveBonus();
    void MoveOnFromRefusedLevel();

    // Clicks.
    void RunFindSequence(const TPoint& point, int points);
    void RunQuickFindRule(unsigned now);
    void RunMissedClickRule(unsigned now);

    void DrawScene();
    bool OnPlayKey(char key, unsigned flags);
    void MovePointer(unsigned ms);
    void DrawPointer();

    HiddenObjectLevel level_;
    ObjectListPanel panel_;
    TextEffects textEffect_ = STRIKE_TEXT_EFFECT;
    str hurryUpText_;
    str oneMinuteText_;
    GameClock clock_;
    LoadScreen loadScreen_;
    PauseTransition pauseScreen_;
    PauseLatch pauseLatch_{pauseScreen_.GetClock(), [this](bool held) { HoldForPause(held); }};
    PauseScreenHold pauseHold_;
    DialogPopup gameOverPopup_;
    DialogPopup restartPopup_;
    DialogPopup penaltyHelpPopup_;
    DialogPopup bonusHelpPopup_;
    DialogPopup helpPopup_;
    LevelStatsPanel results_;
    MessagePanel banner_;
    GameClock bannerClock_;
    ImageButton hintButton_;
    ScenePointer pointer_;
    TTextureRef pointerPicture_;
    QuickFindTracker quickFinds_;
    MisclickTracker misclicks_;
    SceneEffects effects_;
    str hintEffectScript_;
    TSoundRef hintSound_, foundSound_, misclickSound_, quickFindSound_, resultsSound_;
    std::vector<str> workingNames_;

    int startCounter_ = 0;
    unsigned lastTime_ = 0;
    unsigned frameTime_ = 0;
    bool hintActive_ = false;
    int hintTime_ = 0;
    bool penaltyActive_ = false;
    int penaltyTime_ = 0;
    bool levelEndPending_ = false;
    int levelEndTime_ = 0;
    bool hurryUpPending_ = true;
    int launchSlot_ = 0;
    int stopSlot_ = 0;
    bool tutorialChecked_ = false;
    bool levelLost_ = false;
};
