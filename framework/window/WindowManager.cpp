/*
 * Keeps a stack of modal windows over a permanent root: events go to the top one, while animation
 * and drawing walk the whole stack. Screens are built by LoadScreen, at once or earlier for a
 * preview, and reach the stack through PushModal. Entry points that call into windows, such as
 * HandleEvent, Animate and Draw, open a CallbackScope; Close only moves a window to closed_, and
 * the outermost scope destroys it. Code here must therefore expect windows that are closed but
 * still alive, and OnWindowDestroyed makes the router, the modal windows and the animation list
 * forget a window as it dies.
 */
#include "framework/window/WindowManager.h"

#include "framework/core/Event.h"
#include "framework/render/OffscreenPicture.h"
#include "framework/render/RenderDevice.h"
#include "framework/render/Renderer.h"
#include "framework/script/Script.h"
#include "framework/script/ScreenFunctions.h"
#include "framework/script/ScreenLoader.h"
#include "framework/window/Button.h"
#include "framework/window/FocusGlow.h"
#include "framework/window/Image.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/Slider.h"
#include "framework/window/Text.h"
#include "framework/window/TextEdit.h"

#include <algorithm>

TWindowManager* TWindowManager::instance_ = nullptr;

TWindowManager* TWindowManager::GetInstance() {
    if (!instance_) instance_ = new TWindowManager;
    return instance_;
}

TWindowManager* TWindowManager::GetExisting() { return instance_; }

void TWindowManager::DestroyInstance() {
    // instance_ still points to the manager while its destructor runs, so OnWindowDestroyed keeps
    // working for the windows destroyed there.
    delete instance_;
    instance_ = nullptr;
}

TWindowManager::TWindowManager() : script_(std::make_unique<TScript>()) {
    AddWindowType("Window", TWindow::ClassId());
    AddWindowType("ModalWindow", TModalWindow::ClassId());
    AddWindowType("Text", TText::ClassId());
    AddWindowType("Button", TButton::ClassId());
    AddWindowType("TextEdit", TTextEdit::ClassId());
    AddWindowType("Slider", TSlider::ClassId());
    AddWindowType("Image", TImage::ClassId());

    auto* root = new TModalWindow;
    root->SetName("_screen_");
    root->SetWindowPos(TRect(0, 0, 800, 600));
    // Goes onto the stack directly, since PushModal refuses to work on an empty one.
    stack_.push_back(root);

    BindScreenFunctions(script_->GetState());
}

TWindowManager::~TWindowManager() {
    // Windows first (their destructors may still use the script host); the
    // stack is emptied before any is destroyed, so that calls made from
    // destructors find nothing to act on.
    std::vector<TModalWindow*> open;
    open.swap(stack_);
    closed_.push_back(std::move(preview_.screen));
    DestroyClosed();
    for (auto it = open.rbegin(); it != open.rend(); ++it) delete *it;
    DestroyClosed();
    script_.reset();
}

TWindowManager::CallbackScope::CallbackScope(TWindowManager& manager) : manager_(manager) {
    ++manager_.callbackDepth_;
}

TWindowManager::CallbackScope::~CallbackScope() {
    // Scopes nest: PopModal called from a window's event handler ends its own scope at depth 1, so
    // the window survives until HandleEvent's scope brings the count to 0.
    if (--manager_.callbackDepth_ == 0) manager_.DestroyClosed();
}

void TWindowManager::AddWindowType(const str& typeName, TClassId classId) {
    if (classId) types_[typeName] = classId;
}

TClassId TWindowManager::GetWindowType(const str& typeName) const {
    const auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : it->second;
}

TWindow* TWindowManager::CreateWindow(const str& typeName) const {
    const TClassId create = GetWindowType(typeName);
    return create ? create() : nullptr;
}

TModalWindow* TWindowManager::GetTopModalWindow() const {
    return stack_.size() > 1 ? stack_.back() : nullptr;
}

bool TWindowManager::IsOnStack(const TModalWindow* modal) const {
    return modal && std::find(stack_.begin(), stack_.end(), modal) != stack_.end();
}

bool TWindowManager::IsOpen(const TWindow* window) const {
    return window && IsOnStack(window->GetOwnerModal());
}

bool TWindowManager::HasInput(const TWindow* window) const {
    return window && !stack_.empty() && window->GetOwnerModal() == InputModal();
}

void TWindowManager::PushModal(TModalWindow* window) {
    if (!window || IsOnStack(window) || stack_.empty()) return;
    DropPreview();
    window->SetParentModal(stack_.back());
    stack_.push_back(window);
    InvalidateScreen();
    UpdateFocus();
}

void TWindowManager::SwapModal(TModalWindow* window) {
    if (!window || IsOnStack(window) || stack_.empty()) return;
    // Holds the replaced window until the new one is on the stack, even when no callback is
    // running. With only the root open nothing is closed, and this is a plain push.
    CallbackScope scope(*this);
    if (stack_.size() > 1) Close(stack_.size() - 1);
    PushModal(window);
}

bool TWindowManager::PopModal(const str& name) {
    // Walks from the top down and stops before the root: with three entries i takes the values 2
    // and 1, never 0.
    for (std::size_t i = stack_.size(); i-- > 1;) {
        if (stack_[i]->GetName() == name) {
            CallbackScope scope(*this);
            Close(i);
            UpdateFocus();
            return true;
        }
    }
    return false;
}

bool TWindowManager::PopModal(TModalWindow* window) {
    for (std::size_t i = stack_.size(); i-- > 1;) {
        if (stack_[i] == window) {
            CallbackScope scope(*this);
            Close(i);
            UpdateFocus();
            return true;
        }
    }
    return false;
}

// Takes the modal window off the stack and keeps it until no callback runs.
void TWindowManager::Close(std::size_t stackIndex) {
    DropPreview();
    TModalWindow* modal = stack_[stackIndex];
    // With root, A and B on the stack, closing A (index 1) makes the root B's parent, so B keeps
    // no pointer to a window about to go.
    if (stackIndex + 1 < stack_.size()) stack_[stackIndex + 1]->SetParentModal(modal->GetParentModal());
    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(stackIndex));
    closed_.emplace_back(modal);
    input_.ForgetModal(modal);
    InvalidateScreen();

    // The tree is listed in full, parents before children, before any window is told, so the calls
    // below don't run during a walk of the child lists. The loop goes by index because push_back
    // may move the vector's storage.
    std::vector<TWindow*> tree{modal};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (TWindow* child : tree[i]->GetChildren()) tree.push_back(child);
    }
    for (TWindow* w : tree) {
        if (w->GetOwnerModal() == modal) w->OnParentModalPopped();
    }
}

void TWindowManager::DestroyClosed() {
    // The raised depth keeps a CallbackScope that ends inside a window's destructor from starting
    // this loop a second time; whatever such a destructor closes is appended to closed_ and taken
    // by the loop already running.
    ++callbackDepth_;
    while (!closed_.empty()) {
        // Taken out of closed_ before it is destroyed, because its destruction can reach
        // OnWindowDestroyed, which walks that list.
        std::unique_ptr<TModalWindow> window = std::move(closed_.back());
        closed_.pop_back();
        window.reset();
    }
    --callbackDepth_;
}

bool TWindowManager::DoModal(const str& file) {
    if (stack_.empty()) return false;
    CallbackScope scope(*this);
    // A matching preview is moved out here, so the DropPreview inside PushModal finds nothing to
    // discard.
    std::unique_ptr<TModalWindow> screen = TakePreview(file);
    if (!screen) screen = LoadScreen(*script_, file, stack_.back());
    if (!screen) {
        if (onScreenFailure_) onScreenFailure_(file);
        return false;
    }
    PushModal(screen.release());
    return true;
}

bool TWindowManager::DrawScreenPreview(const str& file, TOffscreenPicture& picture) {
    picture.Clear();
    if (stack_.empty() || !RenderDevice::Renderer()) return false;
    CallbackScope scope(*this);
    DropPreview();
    std::unique_ptr<TModalWindow> screen = LoadScreen(*script_, file, stack_.back());
    if (!screen || !picture.BeginDrawing()) return false;
    TRenderer* renderer = TRenderer::GetInstance();
    const bool began = renderer->Begin2d();
    // The modal window's own backdrop covers the whole screen; only what
    // stands on it is the dialog.
    for (TWindow* child : screen->GetChildren()) DrawTree(child);
    if (began) renderer->End2d();
    picture.EndDrawing();
    // Recorded with the window it was drawn over; TakePreview hands it out only while that same
    // window is on top. PushModal and Close both drop the preview, so `under` is not compared
    // after its window has left the stack.
    preview_ = Preview{file, stack_.back(), std::move(screen)};
    return true;
}

std::unique_ptr<TModalWindow> TWindowManager::TakePreview(const str& file) {
    if (preview_.screen && preview_.file == file && preview_.under == stack_.back()) {
        return std::move(preview_.screen);
    }
    DropPreview();
    return nullptr;
}

// Destroyed once no callback runs, like a closed window.
void TWindowManager::DropPreview() {
    if (!preview_.screen) return;
    CallbackScope scope(*this);
    closed_.push_back(std::move(preview_.screen));
}

bool TWindowManager::SwapToModal(const str& file) {
    if (stack_.empty()) return false;
    CallbackScope scope(*this);
    // The new screen's parent is the window below the one being replaced: with root and A open
    // that is the root, and with the root alone it is the root itself. The script runs before
    // anything is closed, so a failure leaves the stack as it was.
    TModalWindow* under = stack_.size() > 1 ? stack_[stack_.size() - 2] : stack_.back();
    std::unique_ptr<TModalWindow> screen = LoadScreen(*script_, file, under);
    if (!screen) {
        if (onScreenFailure_) onScreenFailure_(file);
        return false;
    }
    SwapModal(screen.release());
    return true;
}

TWindow* TWindowManager::FindWindow(const str& name) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if ((*it)->GetName() == name) return *it;
        if (TWindow* found = (*it)->GetChildWindow(name, -1)) return found;
    }
    return nullptr;
}

bool TWindowManager::HandleEvent(const TEvent& event) {
    if (stack_.empty()) return false;
    CallbackScope scope(*this);
    if (event.kind == TEvent::kPadStick) {
        // The event carries the stick in thousandths: x = 500 is stored as 0.5. It is kept for
        // polling and not routed to a window.
        padStick_ = TVec2(static_cast<float>(event.point.x) / 1000, static_cast<float>(event.point.y) / 1000);
        return false;
    }
    if (event.kind == TEvent::kMouseMove) ShowRing(false);
    const bool consumed = input_.Route(event, InputModal());
    // The handler may have opened or closed a modal window, so the focus is matched to whichever
    // is on top now.
    UpdateFocus();
    return consumed;
}

void TWindowManager::UpdateFocus() {
    if (!stack_.empty()) input_.UpdateFocus(InputModal());
}

void TWindowManager::CollectAnimating(TWindow* window, std::vector<TWindow*>& out) const {
    if (window->GetWindowAnim()->IsRunning()) out.push_back(window);
    for (TWindow* child : window->GetChildren()) CollectAnimating(child, out);
}

void TWindowManager::Animate() {
    CallbackScope scope(*this);
    std::vector<TWindow*> animating;
    for (TModalWindow* modal : stack_) CollectAnimating(modal, animating);
    // Lets OnWindowDestroyed null the slot of a window that is deleted during the walk. Windows
    // that start animating meanwhile are not in the list and wait for the next call.
    animating_ = &animating;
    for (TWindow*& slot : animating) {
        TWindow* window = slot;
        // An earlier window's OnTaskAnimate may have destroyed this one, closed its modal window
        // or stopped its animation, so each condition is tested again just before the call.
        if (!window || !IsOpen(window)) continue;
        const TWindowAnim* anim = window->GetWindowAnim();
        if (!anim->IsRunning()) continue;
        if (anim->RunsOnlyWhenOnTop() && !HasInput(window)) continue;
        const bool redraw = anim->RedrawsEachFrame();
        const bool loadingBefore = loadingFrame_;
        // Lowered for each window so that only its own loading holds back its redraw. If A brings
        // in a picture and B then redraws each frame without loading, B still invalidates the
        // screen; the flag is merged back afterwards, so the frame still counts as loading.
        loadingFrame_ = false;
        const bool changed = window->OnTaskAnimate();
        if (changed || (redraw && !loadingFrame_)) InvalidateScreen();
        loadingFrame_ = loadingFrame_ || loadingBefore;
    }
    // Must be cleared before returning: the local list goes first, and the scope's end may then
    // destroy windows and reach OnWindowDestroyed.
    animating_ = nullptr;
    if (ringShown_ && !stack_.empty()) InputModal()->PlaceRing();
}

void TWindowManager::ShowRing(bool shown) {
    if (shown == ringShown_) return;
    ringShown_ = shown;
    InvalidateScreen();
}

TWindow* TWindowManager::GetRingWindow() const {
    if (!ringShown_ || stack_.empty()) return nullptr;
    TWindow* focus = input_.GetFocus();
    if (!focus || focus == InputModal() || !HasInput(focus) || !focus->TakesKeyFocus() || !focus->IsShown()) {
        return nullptr;
    }
    return focus;
}

void TWindowManager::Draw() {
    CallbackScope scope(*this);
    // Cleared before drawing, so a request made by a window's Draw survives and leads to another
    // frame.
    invalid_ = false;
    stale_ = false;
    TRenderer* renderer = TRenderer::GetInstance();
    const bool began = renderer->Begin2d();
    // A copy, since drawing may open or close modal windows. One closed meanwhile is skipped but
    // still alive thanks to the scope; one opened meanwhile is not drawn in this pass.
    const std::vector<TModalWindow*> open = stack_;
    for (TModalWindow* modal : open) {
        if (IsOnStack(modal)) DrawTree(modal);
    }
    if (TWindow* ring = GetRingWindow(); ring && !ring->DrawsOwnKeyFocus()) {
        const TRect rect = ring->GetScreenRect();
        const bool round = ring->IsKindOf(TButton::ClassId()) && static_cast<TButton*>(ring)->HasShapedFace();
        // A button with a shaped face gets the full radius, other windows at most 10: a
        // RoundRadius of 24 gives 24 or 10.
        DrawFocusGlow(rect, round ? RoundRadius(rect) : std::min(RoundRadius(rect), 10));
    }
    if (began) renderer->End2d();
}

void TWindowManager::DrawTree(TWindow* window) {
    // An invisible window hides its whole subtree, and its PostDraw is skipped too.
    if (!window->IsVisible()) return;
    window->Draw();
    const std::vector<TWindow*> children = window->GetChildren();
    for (TWindow* child : children) DrawTree(child);
    window->PostDraw();
}

void TWindowManager::OnWindowDestroyed(const TWindow* window) {
    // Reads instance_ directly, because GetInstance would create a manager just to forget a
    // window.
    TWindowManager* manager = instance_;
    if (!manager) return;
    manager->input_.ForgetWindow(window);
    for (TModalWindow* modal : manager->stack_) modal->ForgetWindow(window);
    for (const auto& closed : manager->closed_) {
        if (closed) closed->ForgetWindow(window);
    }
    if (manager->animating_) {
        std::replace(manager->animating_->begin(), manager->animating_->end(), const_cast<TWindow*>(window),
                     static_cast<TWindow*>(nullptr));
    }
}
