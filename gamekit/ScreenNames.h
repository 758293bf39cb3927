#pragma once
// Window names that the screen scripts give and the main loop compares with.
namespace screen_names {
constexpr const char* kRoot = "_screen_";
constexpr const char* kScene = "thegame";
constexpr const char* kMainMenu = "mainmenu";
constexpr const char* kPauseMenu = "pausemenu";
constexpr const char* kOptions = "optionsmenu";
constexpr const char* kCredits = "creditswindow";
constexpr const char* kSplash = "FlashContainer";
constexpr const char* kConcentration = "ConcentrationWindow";
constexpr const char* kSimon = "SimonWindow";
// One name for the Mastermind screen, used by both the pause and exit checks.
constexpr const char* kMastermind = "MastermindWindow";
constexpr const char* kNameOk = "enterok";
constexpr const char* kNameEdit = "nameedit";
}  // namespace screen_names
