/*
 * Keeps a modal window's focus choice and decides what a key does once the windows below have
 * passed it up. Focus setters only store a pointer and then ask the window manager to update,
 * which is what leads to the focus callbacks. Button names from the style are kept as text and
 * looked up at each key press, so a button may be added or replaced later.
 */
#include "framework/window/ModalWindow.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

namespace {
void focusMayHaveChanged() {
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->UpdateFocus();
}
}  // namespace

void TModalWindow::PostChildrenInit(TWindowStyle& style) {
    TWindow::PostChildrenInit(style);
    enterButton_ = style.GetString("enterbutton");
    escapeButton_ = style.GetString("escapebutton");
    const str focus = style.GetString("focus");
    if (focus.empty()) return;
    // The lookup needs the children to exist, hence its place in PostChildrenInit. An unknown name
    // leaves no default focus.
    if (TWindow* window = GetChildWindow(focus, -1)) SetDefaultFocus(window);
}

bool TModalWindow::OnKeyDown(char key, unsigned flags) {
    if (MoveRing(key, flags)) return true;
    // Comes before the Enter button, so that with the ring on another button Enter presses that
    // one. Space has no such fallback.
    if ((key == TEvent::kEnter || key == TEvent::kSpace) && PressFocused()) return true;
    if (key == TEvent::kEnter && PressButton(enterButton_)) return true;
    if (key == TEvent::kEscape && PressButton(escapeButton_)) return true;
    return TWindow::OnKeyDown(key, flags);
}

bool TModalWindow::PressButton(const str& name) {
    if (name.empty()) return false;
    TWindow* window = GetChildWindow(name, -1);
    // The class test is what makes the cast below valid. A false result lets the key go on to the
    // next choice.
    if (!window || !window->IsKindOf(TButton::ClassId()) || !window->IsShown() || !window->IsEnabled()) return false;
    static_cast<TButton*>(window)->Click();
    return true;
}

void TModalWindow::SetDefaultFocus(TWindow* window) {
    defaultFocus_ = window;
    focusMayHaveChanged();
}

void TModalWindow::SetFocus(TWindow* window) {
    focus_ = window;
    focusMayHaveChanged();
}

// Never null: the modal window stands in for a missing focus, so keys always have a place to
// start.
TWindow* TModalWindow::GetFocus() {
    if (focus_) return focus_;
    if (defaultFocus_) return defaultFocus_;
    return this;
}

void TModalWindow::ForgetWindow(const TWindow* window) {
    if (focus_ == window) focus_ = nullptr;
    if (defaultFocus_ == window) defaultFocus_ = nullptr;
    if (parentModal_ == window) parentModal_ = nullptr;
}
