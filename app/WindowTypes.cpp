/*
 * Gives the window manager the class id of each screen, mini-game and control under a type name.
 * This has to happen before a script asks for one of the names, so start-up calls it ahead of
 * mainloop.lua.
 */
#include "app/WindowTypes.h"

#include "screens/FlashContainer.h"
#include "framework/window/Slider.h"
#include "framework/window/WindowManager.h"
#include "hiddenobject/HiddenObjectGame.h"
#include "minigames/Concentration.h"
#include "minigames/Mastermind.h"
#include "minigames/Simon.h"
#include "screens/Credits.h"
#include "screens/DebugWindow.h"
#include "screens/HiscoresWindow.h"
#include "screens/StoryScreen.h"
#include "screens/TChoosePlayer.h"
#include "screens/TCustomTextEdit.h"
#include "screens/TMainMenu.h"
#include "screens/TOptions.h"

void RegisterWindowTypes() {
    TWindowManager* windows = TWindowManager::GetInstance();
    // The string is the type's public name and need not match the class: "GameWindow" stands for
    // HiddenObjectGame and "ScreenWindow" for StoryScreen. A class can be renamed freely, but a
    // changed string must be changed wherever it is used.
    windows->AddWindowType("GameWindow", HiddenObjectGame::ClassId());
    windows->AddWindowType("MainMenu", TMainMenu::ClassId());
    windows->AddWindowType("OptionsWindow", TOptions::ClassId());
    windows->AddWindowType("Slider", TSlider::ClassId());
    windows->AddWindowType("HiscoresWindow", HiscoresWindow::ClassId());
    windows->AddWindowType("ChoosePlayerWindow", TChoosePlayer::ClassId());
    windows->AddWindowType("CreditsWindow", TCredits::ClassId());
    windows->AddWindowType("MastermindWindow", Mastermind::ClassId());
    windows->AddWindowType("SimonWindow", Simon::ClassId());
    windows->AddWindowType("ConcentrationWindow", Concentration::ClassId());
    windows->AddWindowType("ScreenWindow", StoryScreen::ClassId());
    windows->AddWindowType("DebugWindow", DebugWindow::ClassId());
    windows->AddWindowType("FlashContainer", FlashContainer::ClassId());
    windows->AddWindowType("TextEdit", TCustomTextEdit::ClassId());
}
