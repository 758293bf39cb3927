#pragma once
// The main menu screen: shows the current player's name and the continue
// button that fits the saved game, mirrors the timeless-mode setting, turns
// the menu script's messages into game-flow actions and flashes the
// decorative layers "layer0" to "layer3".
#include "framework/window/WindowClass.h"
#include "progress/PauseScreenHold.h"
#include "screens/MenuFlash.h"

class TMainMenu : public TWindow {
public:
    WINDOW_CLASS(TMainMenu, TWindow)

    TMainMenu();
    ~TMainMenu() override;
    void Init(TWindowStyle& style) override;
    void PostChildrenInit(TWindowStyle& style) override;
    bool OnTaskAnimate() override;

    // Script functions.
    void SetWelcomeName();
    void SendGameMessage(const str& message);
    // The quit button: ends the game through its normal exit.
    void QuitGame();

    bool IsPaused() const { return paused_; }

private:
    void ShowChild(const char* name, bool shown);
    void ShowContinueButton();
    void SetTimelessToggle(bool on);
    void StartNewGame();
    void ContinueSavedGame();
    void LeaveMenu();

    bool paused_ = false;
    PauseScreenHold pauseHold_;
    MenuFlash flash_;
};
