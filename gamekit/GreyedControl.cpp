/*
 * Shows either a control or its greyed twin by setting their visible flags oppositely.
 */
#include "gamekit/GreyedControl.h"

namespace {
void showChild(TWindow& parent, const str& name, bool shown) {
    TWindow* child = parent.GetChildWindow(name, -1);
    if (!child) return;
    const unsigned flags = child->GetFlags();
    // The other flag bits stay as they were.
    child->SetFlags(shown ? flags | TWindow::kVisible : flags & ~TWindow::kVisible);
}
}  // namespace

void ShowControlLive(TWindow& parent, const char* name, bool live) {
    showChild(parent, name, live);
    showChild(parent, str(name) + "_Disabled", !live);
}
