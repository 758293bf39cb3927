/*
 * Carries one run of the game from start-up to the last save. GameMain brings up the singletons
 * and the first screen, gives control to RunEventLoop until a quit or close request, and then lets
 * the name of the top window decide how much is saved. The exit path works on window names, so a
 * renamed screen changes what gets stored. exitGame must come after the loop, because it destroys
 * PlayerPrefs.
 */
#include "app/GameMain.h"

#include "app/EssentialScreens.h"

#include "app/GameQueries.h"
#include "app/MainLoop.h"
#include "gamekit/NoticeScreen.h"
#include "gamekit/ScreenNames.h"
#include "gamekit/ScriptBridge.h"
#include "app/WindowTypes.h"
#include "framework/data/Prefs.h"
#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "framework/platform/Platform.h"
#include "framework/render/Renderer.h"
#include "framework/render/Texture.h"
#include "framework/script/Script.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "progress/HighScoreTable.h"

namespace {
using namespace screen_names;

// settings.xml's hint count (given to the saved game).
void readSettings() {
    TXmlNode document;
    document.ParseFile("settings.xml");
    // A document without children leaves the hint count as GameProgress already has it.
    if (document.HasChildren()) {
        TXmlNode settings = document.GetChild("settings");
        settings.ResetChildren();
        GameProgress::Instance()->SetHintCount(settings.GetChildContent("HintCount").to_int());
    }
}

void startUp(TPlatform* platform) {
    GameFlowController::Instance()->Load();
    TRenderer::GetInstance()->SetOption("new_subtractive", "1");
    TRenderer::GetInstance()->SetOption("new_render_blend", "1");
    readSettings();
    // Making the stored player current loads the string table in its language.
    PlayerPrefs::Create()->ApplyDisplayMode();
    TStringTable* strings = platform->GetStringTable();
    platform->SetWindowTitle(strings->GetString("windowtitle"));
    platform->SetCursor(TTexture::GetSimple("HiddenObject/UI/Cursor/cursor"), TPoint(1, 1), true);
    // Window types, driver queries and the failure watch are all in place before mainloop.lua can
    // run, whether it starts at once or from the notice below.
    RegisterWindowTypes();
    HighScoreTable::Instance().LoadFromFile();
    RegisterGameQueries();
    essential_screens::Watch(platform);
    // The script host runs this file directly, so its result is checked here. The platform pointer
    // is captured by value because the notice may call the lambda after startUp has returned.
    const auto runMainLoop = [platform] {
        const str mainLoop = "HiddenObject/script/mainloop.lua";
        if (!platform->GetWindowManager()->GetScript()->RunScript(mainLoop))
            essential_screens::ReportBroken(platform, mainLoop);
    };
    if (PlayerPrefs::Instance()->GetStore().IsPersistent()) {
        runMainLoop();
    } else {
        // Said before anything else, so that the player knows before playing.
        notice_screen::Show(notice_screen::TableText("unsavednotice",
                                                     "Your progress cannot be saved on this computer:\n"
                                                     "players, options and games\nwill be forgotten when the game ends."),
                            notice_screen::TableText("okbutton", "OK"), runMainLoop);
    }
}

// The screen the game flow swapped in, under any dialogs open on it.
TWindow* findBaseScreen() {
    // Climbs from the top dialog to the last window below the root. With root, scene, pause menu
    // and options stacked, it goes from options to pause menu to scene and stops, as the next
    // parent is the root. An unnamed parent stops it too, and with no modal window the result is
    // null.
    TModalWindow* window = TWindowManager::GetInstance()->GetTopModalWindow();
    while (window) {
        TModalWindow* under = window->FindParentModal();
        if (!under || under->GetName().empty() || under->GetName() == kRoot) break;
        window = under;
    }
    return window;
}

// With skipProgress set, progress and the player list stay untouched, but the high scores are
// still written and the preferences destroyed.
void exitGame(bool skipProgress) {
    if (!skipProgress) {
        TWindow* base = findBaseScreen();
        // Copied before the quit message runs a script, since the name is tested again afterwards.
        const str baseName = base ? base->GetName() : str();
        if (baseName == kScene || baseName == kConcentration || baseName == kSimon || baseName == kMastermind)
            RunScriptText("SendGameMessage('quit');");
        GameProgress* progress = GameProgress::Instance();
        // A new user gets just the timeless flag stored, whatever the screen; anyone else gets a
        // full save unless the base screen is the main menu.
        if (progress->IsNewUser()) {
            progress->SaveTimelessFlag();
        } else if (baseName != kMainMenu) {
            progress->Save();
        }
        PlayerPrefs::Instance()->RemoveInvalidPlayers();
    }
    HighScoreTable::Instance().SaveToFile();
    PlayerPrefs::Destroy();
}

bool topIs(const char* name) {
    TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    return top && top->GetName() == name;
}
}  // namespace

void GameMain(TPlatform* platform, const char*) {
    startUp(platform);
    // True means a close request, false a quit event. A quit takes the full exit path even with
    // the splash on top.
    const bool closed = RunEventLoop(platform);
    bool skipProgress = false;
    if (closed) {
        // Closing during the splash ends the program without touching progress.
        skipProgress = topIs(kSplash);
        if (!skipProgress && topIs(kOptions)) RunScriptText("OnClose();");
    }
    exitGame(skipProgress);
}
