/*
 * Keeps the tree of windows and supplies the default behaviour that window classes override. A
 * parent owns its children: AdoptChild links both sides, OrphanChild unlinks them and hands the
 * child back, and the destructor deletes those still attached. Child order is stacking order, with
 * the last on top, so hit testing runs backwards through it. Screen positions, visibility and
 * message delivery are worked out by walking up the parent links, which therefore must never form
 * a loop. Changes to the tree, scroll, flags or enabled state ask the manager for a redraw.
 */
#include "framework/window/Window.h"

#include "framework/render/Renderer.h"
#include "framework/window/Message.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <algorithm>

namespace {
void invalidateScreen() {
    // Windows can be built and changed while no manager exists; there is then no redraw to ask
    // for.
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
}
}  // namespace

TWindow::TWindow() = default;

TWindow* TWindow::Create() { return new TWindow; }

const char* TWindow::GetClassName() const { return "TWindow"; }

bool TWindow::IsKindOf(TClassId id) const { return id == ClassId(); }

TWindow::~TWindow() {
    for (TWindow* child : children_) {
        // Unlinked first, so that the child's destructor does not erase itself from the list this
        // loop is walking.
        child->parent_ = nullptr;
        delete child;
    }
    children_.clear();
    if (parent_) {
        // Erased directly, not through OrphanChild, so a parent's override of that is not called
        // from here.
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Runs for each deleted child as well, since their destructors pass through here. The derived
    // part of the object is already gone at this point.
    TWindowManager::OnWindowDestroyed(this);
}

void TWindow::OnNewParent() {}

void TWindow::Init() {}

void TWindow::Init(TWindowStyle& style) {
    backdrop_ = style.GetColor("color", TColor(0, 0, 0, 0));
    // The backdrop is read first, so an override of Init() finds it set.
    Init();
}

void TWindow::PostChildrenInit(TWindowStyle&) {}

void TWindow::Draw() {
    if (backdrop_.a > 0) TRenderer::GetInstance()->FillRect(GetScreenRect(), backdrop_);
}

void TWindow::PostDraw() {}

void TWindow::AdoptChild(TWindow* child) {
    // Adopting itself or one of its own ancestors would close a loop, and the walks up the parent
    // links would never end.
    if (!child || child == this || IsDescendantOf(child)) return;
    // This also holds for a child already in this window: it is taken out and appended again,
    // which brings it to the top.
    if (child->parent_) child->parent_->OrphanChild(child);
    children_.push_back(child);
    child->parent_ = this;
    // Called with the parent link in place, so the child can already work out its screen rectangle
    // or post messages.
    child->OnNewParent();
    invalidateScreen();
}

void TWindow::OrphanChild(TWindow* child) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    invalidateScreen();
}

void TWindow::OnParentModalPopped() {}

void TWindow::SetScroll(const TPoint& offset) {
    scroll_ = offset;
    // Moves no child rectangle; the offset takes effect when a descendant computes its screen
    // rectangle.
    invalidateScreen();
}

bool TWindow::OnMessage(TMessage*) { return false; }

bool TWindow::OnTaskAnimate() { return false; }

bool TWindow::OnMouseDown(const TPoint&) { return false; }

bool TWindow::OnExtendedMouseEvent(const TEvent&) { return false; }

bool TWindow::OnMouseUp(const TPoint&) { return false; }

bool TWindow::OnMouseMove(const TPoint&) { return false; }

void TWindow::OnMouseLeave() {}

bool TWindow::CanAcceptFocus() const { return false; }

bool TWindow::OnChar(char) { return false; }

bool TWindow::OnUTF8Char(const char* text) {
    const unsigned char first = text ? static_cast<unsigned char>(text[0]) : 0;
    // An empty text is turned away before its second byte is read. A longer paste or a character
    // outside ASCII is refused, since OnChar takes a single ASCII character.
    if (first == 0 || first >= 0x80 || text[1] != '\0') return false;
    return OnChar(static_cast<char>(first));
}

bool TWindow::OnKeyDown(char, unsigned) { return false; }

bool TWindow::OnKeyUp(char, unsigned) { return false; }

bool TWindow::OnMouseHover(const TPoint&) { return false; }

void TWindow::OnSetFocus(TWindow*) {}

void TWindow::OnKillFocus(TWindow*) {}

bool TWindow::ContainsPoint(const TPoint& point) { return GetScreenRect().Contains(point); }

bool TWindow::TakesKeyFocus() const { return false; }

bool TWindow::DrawsOwnKeyFocus() const { return false; }

TRect TWindow::GetScreenRect() const {
    TRect rect = rect_;
    for (const TWindow* up = parent_; up; up = up->parent_) {
        // Each ancestor adds its position less its scroll: a child at left 10 in a parent at 100
        // scrolled by 30 lands at 80. The window's own scroll does not move it.
        const int dx = up->rect_.left - up->scroll_.x;
        const int dy = up->rect_.top - up->scroll_.y;
        rect = TRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
    }
    return rect;
}

void TWindow::SetFlags(unsigned flags) {
    // The argument replaces the whole set, so callers combine it with GetFlags to change one bit.
    if (flags == flags_) return;
    flags_ = flags;
    invalidateScreen();
}

bool TWindow::IsShown() const {
    for (const TWindow* w = this; w; w = w->parent_) {
        if (!w->IsVisible()) return false;
    }
    return true;
}

void TWindow::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    invalidateScreen();
}

TWindow* TWindow::GetChildWindow(const str& name, int depth) const {
    if (depth == 0) return nullptr;
    for (TWindow* child : children_) {
        if (child->name_ == name) return child;
        // A limited depth shrinks by one per level and stops at 0, while a negative one stays -1
        // and never runs out.
        if (TWindow* found = child->GetChildWindow(name, depth < 0 ? -1 : depth - 1)) return found;
    }
    return nullptr;
}

bool TWindow::IsDescendantOf(const TWindow* ancestor) const {
    for (const TWindow* up = parent_; up; up = up->parent_) {
        if (up == ancestor) return true;
    }
    return false;
}

TWindow* TWindow::GetWindowAt(const TPoint& point) {
    // A hidden or disabled window takes its whole subtree out of hit testing.
    if (!IsVisible() || !enabled_) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        // Children are asked before the window's own shape is tested, so a child reaching beyond
        // its parent can still be hit there.
        if (TWindow* hit = (*it)->GetWindowAt(point)) return hit;
    }
    if ((flags_ & kIgnoresMouse) == 0 && ContainsPoint(point)) return this;
    return nullptr;
}

TModalWindow* TWindow::FindParentModal() const {
    // A modal window keeps the one it was opened over separately from the parent link, so it is
    // asked directly.
    if (IsKindOf(TModalWindow::ClassId())) return static_cast<const TModalWindow*>(this)->GetParentModal();
    for (TWindow* up = parent_; up; up = up->parent_) {
        if (up->IsKindOf(TModalWindow::ClassId())) return static_cast<TModalWindow*>(up);
    }
    return nullptr;
}

TModalWindow* TWindow::GetOwnerModal() const {
    const TWindow* top = this;
    while (top->parent_) top = top->parent_;
    // A tree whose topmost window is not modal, such as one not yet adopted, has no owner.
    if (!top->IsKindOf(TModalWindow::ClassId())) return nullptr;
    return const_cast<TModalWindow*>(static_cast<const TModalWindow*>(top));
}

void TWindow::StartWindowAnimation(int startMs, bool continueClock, bool redrawEachFrame, bool onlyWhenOnTop) {
    anim_.Start(startMs, continueClock, redrawEachFrame, onlyWhenOnTop);
}

void TWindow::StopWindowAnimation() { anim_.Stop(); }

bool TWindow::PostMessage(TMessage& message) {
    // Starts at the parent, so the sender's own OnMessage is not called.
    for (TWindow* up = parent_; up; up = up->parent_) {
        if (up->OnMessage(&message)) return true;
    }
    return false;
}
