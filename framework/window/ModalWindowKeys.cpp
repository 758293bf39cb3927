// The modal window's keyboard focus ring: its stops, their order, and the
// keys that move it and press what it is on.
#include "framework/window/ModalWindow.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"
#include "framework/window/FocusOrder.h"
#include "framework/window/WindowManager.h"

#include <algorithm>

namespace {
// A hidden or disabled window is skipped with everything inside it. A window that takes the focus
// does not end the search, so its children can be stops too.
void collectStops(TWindow* window, std::vector<TWindow*>& out) {
    if (!window->IsVisible() || !window->IsEnabled()) return;
    if (window->TakesKeyFocus()) out.push_back(window);
    for (TWindow* child : window->GetChildren()) collectStops(child, out);
}

bool ringShown() {
    const TWindowManager* manager = TWindowManager::GetExisting();
    return manager && manager->IsRingShown();
}
}  // namespace

std::vector<TWindow*> TModalWindow::KeyStops() {
    std::vector<TWindow*> found;
    for (TWindow* child : GetChildren()) collectStops(child, found);
    std::vector<TRect> rects;
    for (TWindow* w : found) rects.push_back(w->GetScreenRect());
    std::vector<TWindow*> ordered;
    // The order comes back as indices into rects, which was filled in step with found.
    for (int i : FocusReadingOrder(rects)) ordered.push_back(found[static_cast<std::size_t>(i)]);
    return ordered;
}

// The check for a single window. MoveRing looks up a focus that passes here in the KeyStops list,
// so the two must agree on what a stop is.
bool TModalWindow::IsKeyStop(TWindow* window) {
    return window && window != this && window->GetOwnerModal() == this && window->TakesKeyFocus() &&
           window->IsShown() && window->IsEnabled();
}

void TModalWindow::PlaceRing() {
    // GetFocus may return the modal window itself, which is never a stop, so the search goes on in
    // that case.
    if (IsKeyStop(GetFocus())) return;
    if (IsKeyStop(defaultFocus_)) {
        SetFocus(defaultFocus_);
        return;
    }
    TWindow* enter = enterButton_.empty() ? nullptr : GetChildWindow(enterButton_, -1);
    if (IsKeyStop(enter)) {
        SetFocus(enter);
        return;
    }
    const std::vector<TWindow*> stops = KeyStops();
    if (!stops.empty()) SetFocus(stops.front());
}

bool TModalWindow::MoveRing(char key, unsigned flags) {
    // Shift is let through because it reverses Tab.
    if ((flags & (TEvent::kControl | TEvent::kAlt)) != 0) return false;
    const bool tab = key == TEvent::kTab;
    const bool arrow = key == TEvent::kLeft || key == TEvent::kRight || key == TEvent::kUp || key == TEvent::kDown;
    if (!tab && !arrow) return false;
    const std::vector<TWindow*> stops = KeyStops();
    if (stops.empty()) return false;
    TWindowManager* manager = TWindowManager::GetExisting();
    // With the ring hidden or on no stop, the key is used up by showing and placing it, and the
    // focus does not also move a step.
    if (!ringShown() || !IsKeyStop(GetFocus())) {
        if (manager) manager->ShowRing(true);
        PlaceRing();
        return true;
    }
    const auto at = std::find(stops.begin(), stops.end(), GetFocus());
    const int from = static_cast<int>(at - stops.begin());
    const int count = static_cast<int>(stops.size());
    int to = from;
    if (tab) {
        // Wraps at both ends. Adding count - 1 avoids a negative remainder: of 4 stops, going back
        // from 0 gives 3 % 4 = 3, and going on from 3 gives 4 % 4 = 0.
        to = (flags & TEvent::kShift) ? (from + count - 1) % count : (from + 1) % count;
    } else {
        std::vector<TRect> rects;
        for (TWindow* w : stops) rects.push_back(w->GetScreenRect());
        static const EFocusDirection directions[] = {EFocusDirection::kLeft, EFocusDirection::kRight,
                                                     EFocusDirection::kUp, EFocusDirection::kDown};
        // Indexing by the key's distance from kLeft needs the key codes for left, right, up and
        // down to follow each other in the table's order.
        const int neighbour = FocusNeighbour(rects, from, directions[key - TEvent::kLeft]);
        // With nothing that way the ring stays put, and the key still counts as handled.
        if (neighbour >= 0) to = neighbour;
    }
    SetFocus(stops[static_cast<std::size_t>(to)]);
    if (manager) manager->InvalidateScreen();
    return true;
}

bool TModalWindow::PressFocused() {
    // Without a visible ring the player cannot see what would be pressed, so Enter is left to the
    // Enter button.
    if (!ringShown()) return false;
    TWindow* focus = GetFocus();
    if (!IsKeyStop(focus) || !focus->IsKindOf(TButton::ClassId())) return false;
    static_cast<TButton*>(focus)->Click();
    return true;
}
