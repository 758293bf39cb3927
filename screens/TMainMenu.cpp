/*
 * Runs the menu around the current player's record. The constructor starts the music, binds the
 * script functions and selects the player in GameProgress, which the name, toggle and continue
 * button then draw on once the children exist. Script messages arrive in SendGameMessage and
 * either start or continue a game, both of which first go through LeaveMenu, or pause the
 * animation or change the timeless setting. The animation task steps the flashing layers and
 * reports whether the frame changed.
 */
#include "screens/TMainMenu.h"

#include "gamekit/ScriptBridge.h"
#include "framework/core/Event.h"
#include "framework/platform/Platform.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/ScoreManager.h"

namespace {
// Gives -1 when there is no player store, so the caller always has a number to pass on.
int currentPlayer() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    return prefs ? prefs->GetCurrentUser() : -1;
}
}  // namespace

TMainMenu::TMainMenu() {
    GameFlowController::Instance()->PlayMusicOnce();
    GameFlowController::Instance()->PauseMusic(false);
    BindFunction("SetWelcomeName", this, &TMainMenu::SetWelcomeName);
    BindFunction("SendGameMessage", this, &TMainMenu::SendGameMessage);
    BindFunction("QuitGame", this, &TMainMenu::QuitGame);
    // The player is selected here, before PostChildrenInit reads the timeless setting and the
    // new-user state from GameProgress.
    GameProgress::Instance()->SetPlayer(currentPlayer());
    // The options window reads this flag: while it is set, that window does not start the menu
    // music itself. LeaveMenu clears it.
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->mainMenu = true;
    pauseHold_.Set(true);
}

TMainMenu::~TMainMenu() { ScriptBridge::Forget(this); }

void TMainMenu::Init(TWindowStyle&) {
    StartWindowAnimation(3000, false, false, false);
    if (TModalWindow* modal = FindParentModal()) modal->SetDefaultFocus(this);
    flash_.Restart();
}

void TMainMenu::PostChildrenInit(TWindowStyle& style) {
    SetWelcomeName();
    SetTimelessToggle(GameProgress::Instance()->IsTimeless());
    TWindow::PostChildrenInit(style);
}

// A child the layout lacks is skipped, so a menu without some of the buttons or layers still
// works.
void TMainMenu::ShowChild(const char* name, bool shown) {
    TWindow* child = GetChildWindow(name, -1);
    if (!child) return;
    const unsigned flags = child->GetFlags();
    child->SetFlags(shown ? flags | kVisible : flags & ~kVisible);
}

void TMainMenu::SetTimelessToggle(bool on) {
    TWindow* toggle = GetChildWindow("timelessmodebutton", -1);
    if (toggle && toggle->IsKindOf(TButton::ClassId())) static_cast<TButton*>(toggle)->SetOn(on);
}

// Both variants are hidden before one is shown, so they are never visible together whatever the
// earlier state was. A new user gets "loadgame_disabled", others "loadgame".
void TMainMenu::ShowContinueButton() {
    ShowChild("loadgame_disabled", false);
    ShowChild("loadgame", false);
    const str name = str("loadgame") + (GameProgress::Instance()->IsNewUser() ? "_disabled" : "");
    ShowChild(name.c_str(), true);
}

void TMainMenu::SetWelcomeName() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (prefs && prefs->GetNumUsers() > 0) {
        TWindow* welcome = GetChildWindow("welcome", -1);
        if (welcome && welcome->IsKindOf(TText::ClassId()))
            static_cast<TText*>(welcome)->SetText(prefs->GetCurrentUserName());
    } else {
        ShowChild("welcome", false);
        ShowChild("changeplayer", false);
    }
    SetTimelessToggle(GameProgress::Instance()->ReadTimelessFlag());
    ShowContinueButton();
}

// Undoes the constructor's two menu-wide settings, the mainMenu flag and the running music. Both
// ways into a game call it before they touch the flow.
void TMainMenu::LeaveMenu() {
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->mainMenu = false;
    GameFlowController::Instance()->PauseMusic(true);
}

// The score and hint bank are reset before the flow opens its first screen,
// so the record saved on that step already holds the new game's values.
void TMainMenu::StartNewGame() {
    LeaveMenu();
    GameProgress* progress = GameProgress::Instance();
    progress->SetLevelClock(0);
    progress->SetScore(0);
    ScoreManager* score = ScoreManager::Instance();
    // The settings are loaded before the snapshot and before the hint count is copied, so both
    // take the fresh values rather than those of the last game.
    score->LoadSettings();
    score->SnapshotScore();
    progress->SetHintCount(score->GetHintCount());
    GameFlowController::Instance()->Reset();
    GameFlowController::Instance()->Next();
}

void TMainMenu::ContinueSavedGame() {
    LeaveMenu();
    GameProgress* progress = GameProgress::Instance();
    ScoreManager* score = ScoreManager::Instance();
    GameFlowController* flow = GameFlowController::Instance();
    // A loaded record is copied from GameProgress into ScoreManager before the flow resumes, and
    // the snapshot comes after SetScore so that it holds the restored score. When nothing loads,
    // the flow starts from its beginning instead.
    if (progress->Load()) {
        score->SetLevelClock(progress->GetLevelClock());
        score->SetHintCount(progress->GetHintCount());
        score->SetScore(progress->GetScore());
        score->SnapshotScore();
        flow->ResumeSavedGame();
    } else {
        flow->Reset();
        flow->Next();
        score->SnapshotScore();
    }
}

void TMainMenu::SendGameMessage(const str& message) {
    if (message == "resetlevel") {
        StartNewGame();
    } else if (message == "loadLevel") {
        ContinueSavedGame();
    } else if (message == "pause") {
        // The flag backs up the stopped animation: should the task still run, OnTaskAnimate
        // returns before it ticks the flash.
        paused_ = true;
        StopWindowAnimation();
    } else if (message == "resume") {
        paused_ = false;
        StartWindowAnimation(0, true, false, false);
    } else if (message == "timeless") {
        GameProgress::Instance()->ToggleTimeless();
        // The button is chosen again because IsNewUser is asked afresh after the switch.
        ShowContinueButton();
    } else if (message == "saveTimeMode") {
        GameProgress::Instance()->SaveTimelessFlag();
    }
}

void TMainMenu::QuitGame() {
    // Quitting goes through the event queue, so the script call that asked for it returns normally
    // first. Without a platform nothing happens.
    TEvent quit;
    quit.kind = TEvent::kQuit;
    if (TPlatform* platform = TPlatform::GetInstance()) platform->PostEvent(quit);
}

// Between flashes nothing on the menu moves, so the frame is drawn again only
// when a layer comes or goes.
bool TMainMenu::OnTaskAnimate() {
    if (paused_) return false;
    const MenuFlash::Change change = flash_.Tick(GetWindowAnim()->GetTime());
    // A negative index means no layer changed in that direction. One tick may show a layer and
    // hide another: shown 2 and hidden 1 turn "layer2" on and "layer1" off, and the result is
    // true.
    if (change.shown >= 0) ShowChild(str::format("layer%d", change.shown).c_str(), true);
    if (change.hidden >= 0) ShowChild(str::format("layer%d", change.hidden).c_str(), false);
    return change.shown >= 0 || change.hidden >= 0;
}
