#include "framework/window/ModalWindow.h"

#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

namespace {
void focusMayHaveChanged() {
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->UpdateFocus();
}
}  // namespace

TWindow* TModalWindow::Create() { return new TModalWindow; }

const char* TModalWindow::GetClassName() const { return "TModalWindow"; }

bool TModalWindow::IsKindOf(TClassId id) const { return id == ClassId() || TWindow::IsKindOf(id); }

void TModalWindow::PostChildrenInit(TWindowStyle& style) {
    TWindow::PostChildrenInit(style);
    const str focus = style.GetString("focus");
    if (focus.empty()) return;
    if (TWindow* window = GetChildWindow(focus, -1)) SetDefaultFocus(window);
}

void TModalWindow::SetDefaultFocus(TWindow* window) {
    defaultFocus_ = window;
    focusMayHaveChanged();
}

void TModalWindow::SetFocus(TWindow* window) {
    focus_ = window;
    focusMayHaveChanged();
}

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
