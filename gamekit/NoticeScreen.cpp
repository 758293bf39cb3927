/*
 * Builds a full-screen modal notice in code, with its texts, colours and key bindings passed
 * through style objects. Show sets up the window, adds the text and the button, finishes the
 * window's initialisation and only then pushes it. The button's command closes the notice by name.
 * TableText supplies wording that survives a missing table entry.
 */
#include "gamekit/NoticeScreen.h"

#include "framework/data/StringTable.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Text.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

namespace notice_screen {
namespace {
const TColor kVeil(0.04f, 0.03f, 0.07f, 0.94f);
const TColor kParchment(0.93f, 0.88f, 0.76f, 1);

// The child is adopted and placed before Init, and gets its PostChildrenInit at once because it
// has no children of its own here.
template <class Window>
Window* addChild(TWindow* parent, const char* name, const TRect& rect, TWindowStyle& style) {
    auto* child = static_cast<Window*>(Window::Create());
    parent->AdoptChild(child);
    child->SetName(name);
    child->SetWindowPos(rect);
    child->Init(style);
    child->PostChildrenInit(style);
    return child;
}
}  // namespace

void Show(const str& text, const str& buttonLabel, std::function<void()> onClose) {
    TWindowManager* windows = TWindowManager::GetInstance();
    auto* notice = static_cast<TModalWindow*>(TModalWindow::Create());
    TModalWindow* under = windows->GetTopModalWindow();
    // With no modal open, the root window becomes the parent.
    notice->SetParentModal(under ? under : windows->GetRootWindow());
    notice->SetName(kName);
    notice->SetWindowPos(TRect(0, 0, 800, 600));
    TWindowStyle style;
    style.SetColor("color", kVeil);
    // Both keys name the notice's single button, so they must match the name that button is given
    // below.
    style.SetString("enterbutton", kButton);
    style.SetString("escapebutton", kButton);
    notice->Init(style);

    TWindowStyle textStyle;
    textStyle.SetString("text", text);
    textStyle.SetNumber("size", 24);
    textStyle.SetColor("textcolor", kParchment);
    textStyle.SetString("align", "center");
    textStyle.SetString("valign", "center");
    addChild<TText>(notice, kText, TRect(90, 150, 710, 390), textStyle);

    TWindowStyle buttonStyle;
    buttonStyle.SetString("label", buttonLabel);
    buttonStyle.SetNumber("size", 22);
    TButton* button = addChild<TButton>(notice, kButton, TRect(320, 420, 480, 470), buttonStyle);
    button->SetCommand([onClose] {
        // Popping comes first so that onClose can open another notice: it would carry the same
        // name, and a later pop by name could close it instead.
        TWindowManager::GetInstance()->PopModal(kName);
        if (onClose) onClose();
    });
    notice->PostChildrenInit(style);
    windows->PushModal(notice);
}

str TableText(const str& id, const char* fallback, const str& argument) {
    return TStringTable::GetInstance()->GetStringOr(id, fallback).replace("%1", argument);
}
}  // namespace notice_screen
