#include "app/MainLoop.h"

#include "gamekit/ScreenNames.h"
#include "gamekit/ScriptBridge.h"
#include "framework/data/StringTable.h"
#include "framework/platform/Platform.h"
#include "framework/render/Renderer.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"
#include "progress/PlayerPrefs.h"

namespace {
using namespace screen_names;

TModalWindow* topModal() { return TWindowManager::GetInstance()->GetTopModalWindow(); }

bool topIs(const char* name) {
    TModalWindow* top = topModal();
    return top && top->GetName() == name;
}

void pauseOnFocusLost() {
    TModalWindow* top = topModal();
    if (!top) return;
    const str& name = top->GetName();
    if (name == kCredits) {
        RunScriptText("StopScrolling();");
        return;
    }
    // The menu opens no pause menu, so the flag that keeps one shut does not
    // concern it: its flashes stop while the game is in the background.
    if (name == kMainMenu) {
        RunScriptText("SendGameMessage('pause');");
        return;
    }
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (prefs && prefs->IsPauseScreenDisabled()) return;
    if (name == kConcentration || name == kSimon || name == kMastermind || name == kScene) {
        RunScriptText("SendGameMessage('simplepause');");
        RunScriptText("DoModal('HiddenObject/script/pause.lua');");
    }
}

// Shows the name dialog's OK button as soon as a paste reaches an edit box
// that holds more than the prompt.
void showOkOnPaste() {
    TModalWindow* top = topModal();
    if (!top) return;
    TWindow* ok = top->GetChildWindow(kNameOk, -1);
    if (!ok) return;
    TWindow* edit = top->GetChildWindow(kNameEdit, -1);
    const bool isText = edit && edit->IsKindOf(TText::ClassId());
    if (isText && static_cast<TText*>(edit)->GetText() == TStringTable::GetInstance()->GetString("enternameprompt"))
        return;
    ok->SetFlags(ok->GetFlags() | TWindow::kVisible);
}

// The renderer's frame-time display stays in the state its toggle reports as true.
void keepHudSwitch() {
    TRenderer* renderer = TRenderer::GetInstance();
    if (!renderer->ToggleHUD()) renderer->ToggleHUD();
}
}  // namespace

void OnFocusChange(const TEvent& event) {
    if (event.key == 0) {
        pauseOnFocusLost();
        if (topIs(kSplash)) {
            RunScriptText("SendGameMessage('next');");
            RunScriptText("StartGame();");
        }
    } else if (event.key == 1) {
        TWindowManager::GetInstance()->InvalidateScreen();
        if (topIs(kCredits)) RunScriptText("ResumeScrolling();");
        // The menu paused its flashes when the focus went; bring them back.
        if (topIs(kMainMenu)) RunScriptText("SendGameMessage('resume');");
    }
}

bool OnKeyPressed(const TEvent& event) {
    if (event.key == TEvent::kEscape) {
        TModalWindow* top = topModal();
        if (top && top->GetName() == kPauseMenu && top->IsEnabled()) {
            RunScriptText("SendGameMessage('resume');");
            TWindowManager::GetInstance()->PopModal(kPauseMenu);
            // The key has done its work: the screen under the menu would take
            // it as a new request to pause.
            return true;
        }
    } else if ((event.key == 'V' || event.key == 'v') && (event.modifiers & TEvent::kControl)) {
        showOkOnPaste();
    }
    return false;
}

void OnDisplayModeChanged() {
    if (PlayerPrefs* prefs = PlayerPrefs::Instance()) prefs->SyncFullscreenPref();
}

bool RunEventLoop(TPlatform* platform) {
    TWindowManager* windows = platform->GetWindowManager();
    for (TEvent event = platform->GetEvent(); event.kind != TEvent::kQuit; event = platform->GetEvent()) {
        switch (event.kind) {
            case TEvent::kClose: return true;
            case TEvent::kFocus: OnFocusChange(event); break;
            case TEvent::kKeyDown:
                if (OnKeyPressed(event)) continue;
                break;
            case TEvent::kDisplayMode: OnDisplayModeChanged(); break;
            default: break;
        }
        keepHudSwitch();
        windows->HandleEvent(event);
    }
    return false;
}
