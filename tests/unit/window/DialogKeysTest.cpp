/*
 * Checks how a dialog turns Enter and Escape into presses of the buttons its style names as
 * "enterbutton" and "escapebutton". Each test gives the dialog a focused edit probe, so a key
 * meets the probe first and reaches the buttons only if the probe lets it through. The style is
 * handed to PostChildrenInit once the buttons it names have been added.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"
#include "framework/window/WindowStyle.h"

using DialogKeys = WindowTest;

namespace {
TEvent keyDown(int code) {
    TEvent event;
    event.kind = TEvent::kKeyDown;
    event.key = code;
    return event;
}
}  // namespace

TEST_F(DialogKeys, EnterAndEscapePressTheDialogsButtons) {
    TModalWindow* dialog = MakeModal("namedialog");
    Manager().PushModal(dialog);
    std::vector<std::string> pressed;
    auto* ok = AddChild<TButton>(dialog, "ok", TRect(10, 10, 100, 40));
    ok->SetCommand([&] { pressed.push_back("ok"); });
    auto* cancel = AddChild<TButton>(dialog, "cancel", TRect(110, 10, 200, 40));
    cancel->SetCommand([&] { pressed.push_back("cancel"); });
    auto* edit = AddChild(dialog, "edit", TRect(10, 50, 200, 80));
    edit->consumesKeys = false;  // an edit box that lets Enter through
    edit->takesFocus = true;
    dialog->SetDefaultFocus(edit);
    TWindowStyle style;
    style.SetString("enterbutton", "ok");
    style.SetString("escapebutton", "cancel");
    dialog->PostChildrenInit(style);

    Manager().HandleEvent(keyDown(TEvent::kEnter));
    Manager().HandleEvent(keyDown(TEvent::kEscape));
    ok->SetFlags(ok->GetFlags() & ~TWindow::kVisible);  // a hidden button is not pressed
    Manager().HandleEvent(keyDown(TEvent::kEnter));
    cancel->SetEnabled(false);
    Manager().HandleEvent(keyDown(TEvent::kEscape));
    // Four keys give two entries: the second Enter finds "ok" hidden and the second Escape finds
    // "cancel" disabled.
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel"}));
}

TEST_F(DialogKeys, AKeyTakenUnderTheFocusPressesNothing) {
    TModalWindow* dialog = MakeModal("dialog");
    Manager().PushModal(dialog);
    int presses = 0;
    auto* ok = AddChild<TButton>(dialog, "ok", TRect(10, 10, 100, 40));
    ok->SetCommand([&] { ++presses; });
    auto* edit = AddChild(dialog, "edit", TRect(10, 50, 200, 80));
    edit->takesFocus = true;  // consumes its keys
    dialog->SetDefaultFocus(edit);
    TWindowStyle style;
    style.SetString("enterbutton", "ok");
    dialog->PostChildrenInit(style);
    // In the test above this key pressed "ok" because the probe let it pass. Here OnKeyDown
    // returns true and the key stops at the probe.
    Manager().HandleEvent(keyDown(TEvent::kEnter));
    EXPECT_EQ(presses, 0);
}
