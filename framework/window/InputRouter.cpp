/*
 * Turns each input event into calls on windows of one modal window's tree. Mouse events start at
 * the capture or at the window under the mouse, keys and text at the focus, and from there they
 * climb to the parents until a handler returns true. Handlers may close windows or move the focus
 * while this runs, so the shared capture, focus and hover pointers are updated before handlers are
 * called where possible, and windows are checked again afterwards. The two Forget methods must be
 * called as windows go away, since the pointers are not owned.
 */
#include "framework/window/InputRouter.h"

#include "framework/core/Event.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"

#include <algorithm>

namespace {
// Offers the event to `from` and then to its ancestors until one consumes
// it. Stops when a handler closed the window's modal window: its parents
// are on their way out too. Returns the window that consumed it.
template <typename Handler>
TWindow* bubble(TWindow* from, Handler handler) {
    for (TWindow* w = from; w; w = w->GetParent()) {
        if (handler(w)) return w;
        const TWindowManager* manager = TWindowManager::GetExisting();
        // Must come before the loop steps on to w->GetParent(), because the handler may have
        // closed w.
        if (!manager || !manager->IsOpen(w)) return nullptr;
    }
    return nullptr;
}
}  // namespace

TWindow* TInputRouter::WindowAt(const TPoint& point, TModalWindow* modal) {
    TWindow* hit = modal->GetWindowAt(point);
    // Falls back to the modal window, so a click on empty space still reaches its handlers.
    return hit ? hit : modal;
}

bool TInputRouter::Route(const TEvent& event, TModalWindow* modal) {
    switch (event.kind) {
        case TEvent::kMouseDown:
            return MouseDown(event, modal);
        case TEvent::kMouseUp:
            return MouseUp(event, modal);
        case TEvent::kMouseMove:
            return MouseMove(event, modal);
        case TEvent::kRightMouseDown:
        case TEvent::kRightMouseUp:
        case TEvent::kMouseWheel:
            // The wheel and the right button ignore the capture and go to what is under the mouse.
            return bubble(WindowAt(event.point, modal),
                          [&](TWindow* w) { return w->OnExtendedMouseEvent(event); }) != nullptr;
        case TEvent::kKeyDown:
        case TEvent::kKeyUp: {
            // Brings focus_ in line with the modal window first, so a key cannot reach the focus
            // of another one. With a null modal window the focus becomes null and nobody consumes
            // the key.
            UpdateFocus(modal);
            const char key = static_cast<char>(event.key);
            const unsigned flags = static_cast<unsigned>(event.modifiers);
            const bool down = event.kind == TEvent::kKeyDown;
            return bubble(focus_, [&](TWindow* w) {
                       return down ? w->OnKeyDown(key, flags) : w->OnKeyUp(key, flags);
                   }) != nullptr;
        }
        case TEvent::kChar:
            UpdateFocus(modal);
            if (event.text.empty()) return false;
            return bubble(focus_, [&](TWindow* w) { return w->OnUTF8Char(event.text.c_str()); }) != nullptr;
        default:
            return false;
    }
}

bool TInputRouter::MouseDown(const TEvent& event, TModalWindow* modal) {
    UpdateHover(event.point, modal);
    TWindow* hit = WindowAt(event.point, modal);
    // The nearest window from the hit upwards that accepts focus gets it. When none does, the
    // focus stays where it was.
    for (TWindow* w = hit; w; w = w->GetParent()) {
        if (w->CanAcceptFocus()) {
            modal->SetFocus(w);
            break;
        }
    }
    UpdateFocus(modal);
    const TWindowManager* manager = TWindowManager::GetExisting();
    // The hover and focus callbacks above may have closed the window that was hit. The press then
    // counts as consumed and no handler sees it.
    if (manager && !manager->IsOpen(hit)) return true;
    // The capture goes to the window that consumed the press, which may be an ancestor of the one
    // hit. An unconsumed press leaves no capture.
    capture_ = bubble(hit, [&](TWindow* w) { return w->OnMouseDown(event.point); });
    return capture_ != nullptr;
}

bool TInputRouter::MouseUp(const TEvent& event, TModalWindow* modal) {
    TWindow* target = capture_ ? capture_ : WindowAt(event.point, modal);
    // Cleared before the handlers run, so that whatever they do already finds the mouse released.
    capture_ = nullptr;
    return bubble(target, [&](TWindow* w) { return w->OnMouseUp(event.point); }) != nullptr;
}

bool TInputRouter::MouseMove(const TEvent& event, TModalWindow* modal) {
    // Hover follows the real mouse position even during a drag, while the move itself goes to the
    // capture.
    UpdateHover(event.point, modal);
    TWindow* target = capture_ ? capture_ : WindowAt(event.point, modal);
    return bubble(target, [&](TWindow* w) { return w->OnMouseMove(event.point); }) != nullptr;
}

void TInputRouter::UpdateHover(const TPoint& point, TModalWindow* modal) {
    TWindow* hit = WindowAt(point, modal);
    std::vector<TWindow*> chain;
    for (TWindow* w = hit; w; w = w->GetParent()) chain.push_back(w);
    // Moving from a button to the panel around it changes the chain from button, panel, modal to
    // panel, modal, so only the button is told that the mouse left.
    const std::vector<TWindow*> left = [&] {
        std::vector<TWindow*> gone;
        for (TWindow* w : hover_) {
            if (std::find(chain.begin(), chain.end(), w) == chain.end()) gone.push_back(w);
        }
        return gone;
    }();
    // Widgets look different under the mouse.
    if (chain != hover_) {
        if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
    }
    hover_ = chain;
    // Walks the separate list, since a handler that closes windows can erase entries from hover_.
    // hover_ already holds the new chain, so a handler asking IsUnderMouse gets the new answer.
    for (TWindow* w : left) {
        // A window may be closed by an earlier OnMouseLeave of this loop.
        const TWindowManager* manager = TWindowManager::GetExisting();
        if (manager && manager->IsOpen(w)) w->OnMouseLeave();
    }
    // Skipped when an OnMouseLeave handler took the hit window out of hover_. Otherwise
    // OnMouseHover is offered on every update, not just on entry.
    if (!hover_.empty() && hover_.front() == hit) {
        bubble(hit, [&](TWindow* w) { return w->OnMouseHover(point); });
    }
}

bool TInputRouter::IsUnderMouse(const TWindow* window) const {
    if (std::find(hover_.begin(), hover_.end(), window) == hover_.end()) return false;
    const TWindowManager* manager = TWindowManager::GetExisting();
    // The hover chain is only renewed by mouse moves and presses, so it may still name windows
    // whose modal window has since lost the input.
    return manager && manager->HasInput(window);
}

void TInputRouter::UpdateFocus(TModalWindow* modal) {
    TWindow* wanted = modal ? modal->GetFocus() : nullptr;
    if (wanted == focus_) return;
    TWindow* previous = focus_;
    // Set before the callbacks, because OnKillFocus may itself move the focus and come back in
    // here. If it does, the test below fails and the window that was passed over gets no late
    // OnSetFocus.
    focus_ = wanted;
    if (previous) previous->OnKillFocus(wanted);
    if (wanted && focus_ == wanted) wanted->OnSetFocus(previous);
}

// Drops the pointers without any callback, as the window is on its way out.
void TInputRouter::ForgetWindow(const TWindow* window) {
    if (capture_ == window) capture_ = nullptr;
    if (focus_ == window) focus_ = nullptr;
    hover_.erase(std::remove(hover_.begin(), hover_.end(), window), hover_.end());
}

void TInputRouter::ForgetModal(const TModalWindow* modal) {
    const auto owned = [modal](const TWindow* w) { return w->GetOwnerModal() == modal; };
    if (capture_ && owned(capture_)) capture_ = nullptr;
    // focus_ is left alone here; the next UpdateFocus moves it and calls OnKillFocus on the old
    // window.
    hover_.erase(std::remove_if(hover_.begin(), hover_.end(), owned), hover_.end());
}
