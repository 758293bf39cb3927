/*
 * Feeds mouse, key and text events to the window manager and reads the logs of probe windows to
 * see who got each one. The tests cover stacked modals, overlapping children, the capture between
 * press and release, and the keyboard focus. Event points are in screen coordinates while a
 * child's rectangle is relative to its parent, so the parents' offsets have to be added to find
 * what lies under a point. A probe consumes mouse and keys unless a test clears its flags, and an
 * event that is not consumed goes on to the parent.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Event.h"

using EventRouting = WindowTest;

namespace {
TEvent mouse(int kind, int x, int y) {
    TEvent event;
    event.kind = kind;
    event.point = TPoint(x, y);
    return event;
}

TEvent key(int kind, int code) {
    TEvent event;
    event.kind = kind;
    event.key = code;
    return event;
}

TEvent typed(const char* text) {
    TEvent event;
    event.kind = TEvent::kChar;
    event.text = text;
    return event;
}
}  // namespace

TEST_F(EventRouting, MouseGoesToTheWindowUnderItInTheTopModalOnly) {
    TModalWindow* screen = MakeModal("thegame");
    Manager().PushModal(screen);
    auto* scene = AddChild(screen, "scene", TRect(0, 0, 800, 600));
    TModalWindow* dialog = MakeModal("pausemenu", TRect(200, 150, 600, 450));
    Manager().PushModal(dialog);
    auto* resume = AddChild(dialog, "resume", TRect(50, 50, 150, 100));

    // The dialog starts at (200, 150) and "resume" at (50, 50) inside it, so "resume" covers (250,
    // 200) to (350, 250) on the screen and the point is within it.
    Manager().HandleEvent(mouse(TEvent::kMouseDown, 300, 220));
    Manager().HandleEvent(mouse(TEvent::kMouseUp, 300, 220));
    Manager().HandleEvent(mouse(TEvent::kMouseDown, 20, 20));  // outside the dialog
    Manager().HandleEvent(mouse(TEvent::kMouseUp, 20, 20));
    EXPECT_EQ(resume->Count("down"), 1);
    EXPECT_EQ(resume->Count("up"), 1);
    // The scene does lie under (20, 20), but a modal on top keeps the mouse from the ones below
    // even where it does not cover them.
    EXPECT_EQ(scene->Count("down"), 0);

    Manager().PopModal("pausemenu");
    Manager().HandleEvent(mouse(TEvent::kMouseDown, 20, 20));
    EXPECT_EQ(scene->Count("down"), 1);
}

TEST_F(EventRouting, DeepestShownEnabledWindowGetsItAndUnconsumedEventsBubble) {
    TModalWindow* screen = MakeModal("screen");
    Manager().PushModal(screen);
    auto* panel = AddChild(screen, "panel", TRect(100, 100, 300, 300));
    auto* child = AddChild(panel, "child", TRect(10, 10, 60, 60));
    auto* hidden = AddChild(panel, "hidden", TRect(10, 10, 60, 60));
    hidden->SetFlags(hidden->GetFlags() & ~TWindow::kVisible);
    auto* disabled = AddChild(panel, "disabled", TRect(10, 10, 60, 60));
    disabled->SetEnabled(false);
    auto* glass = AddChild(panel, "glass", TRect(0, 0, 200, 200));
    glass->SetFlags(glass->GetFlags() | TWindow::kIgnoresMouse);

    child->consumesMouse = false;
    // The point is (20, 20) inside the panel, which all four children cover. Three are ruled out,
    // being hidden, disabled or set to ignore the mouse, so "child" gets the press, declines it,
    // and the panel is asked next.
    Manager().HandleEvent(mouse(TEvent::kMouseDown, 120, 120));
    EXPECT_EQ(child->Count("down"), 1);
    EXPECT_EQ(panel->Count("down"), 1);  // bubbled up from the child
    EXPECT_EQ(hidden->Count("down") + disabled->Count("down") + glass->Count("down"), 0);

    // This is (150, 150) inside the panel, beyond the 10 to 60 square of the small children. Only
    // "glass" covers it, and the press goes through to the panel.
    Manager().HandleEvent(mouse(TEvent::kMouseDown, 250, 250));
    EXPECT_EQ(panel->Count("down"), 2);
    EXPECT_EQ(child->Count("down"), 1);
}

TEST_F(EventRouting, TheWindowThatTookThePressGetsTheMouseUntilRelease) {
    TModalWindow* screen = MakeModal("screen");
    Manager().PushModal(screen);
    auto* slider = AddChild(screen, "slider", TRect(0, 0, 100, 100));
    auto* other = AddChild(screen, "other", TRect(200, 0, 300, 100));

    Manager().HandleEvent(mouse(TEvent::kMouseDown, 50, 50));
    EXPECT_EQ(Manager().GetCaptureWindow(), slider);
    // Both events lie over "other", but the capture sends them to the slider.
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 250, 50));
    Manager().HandleEvent(mouse(TEvent::kMouseUp, 250, 50));
    EXPECT_EQ(slider->Count("move"), 1);
    EXPECT_EQ(slider->Count("up"), 1);
    // The slider still hears, once, that the mouse has left it. The test does not fix which of the
    // two events brings this.
    EXPECT_EQ(slider->Count("leave"), 1);
    EXPECT_EQ(other->Count("move") + other->Count("up"), 0);
    EXPECT_EQ(Manager().GetCaptureWindow(), nullptr);

    // With the capture released, the position decides again who gets the mouse.
    Manager().HandleEvent(mouse(TEvent::kMouseMove, 250, 60));
    EXPECT_EQ(other->Count("move"), 1);
}

TEST_F(EventRouting, KeysGoToTheFocusWhichAClickCanMove) {
    TModalWindow* dialog = MakeModal("enterName");
    Manager().PushModal(dialog);
    auto* name = AddChild(dialog, "nameedit", TRect(0, 0, 100, 30));
    auto* other = AddChild(dialog, "otheredit", TRect(0, 100, 100, 130));
    auto* label = AddChild(dialog, "label", TRect(0, 200, 100, 230));
    // The label keeps takesFocus false, which makes it the window that refuses the focus further
    // down.
    name->takesFocus = other->takesFocus = true;
    dialog->SetDefaultFocus(name);
    EXPECT_EQ(Manager().GetFocusWindow(), name);
    EXPECT_EQ(name->Count("setfocus"), 1);

    // A key press and typed text are separate events, logged by OnKeyDown and OnChar, so each is
    // sent on its own.
    Manager().HandleEvent(key(TEvent::kKeyDown, 'a'));
    Manager().HandleEvent(typed("b"));
    EXPECT_EQ(name->Count("key a"), 1);
    EXPECT_EQ(name->Count("char b"), 1);

    Manager().HandleEvent(mouse(TEvent::kMouseDown, 50, 110));
    EXPECT_EQ(Manager().GetFocusWindow(), other);
    EXPECT_EQ(name->Count("killfocus"), 1);
    EXPECT_EQ(other->Count("setfocus"), 1);

    // A window that cannot take the focus leaves it where it is.
    Manager().HandleEvent(mouse(TEvent::kMouseDown, 50, 210));
    EXPECT_EQ(Manager().GetFocusWindow(), other);
    EXPECT_EQ(label->Count("setfocus"), 0);

    // A key the focused window declines may go up to its parents, but it must not be offered to a
    // sibling, so "name" stays at zero.
    other->consumesKeys = false;
    Manager().HandleEvent(key(TEvent::kKeyDown, 'c'));
    EXPECT_EQ(other->Count("key c"), 1);
    EXPECT_EQ(name->Count("key c"), 0);
}

TEST_F(EventRouting, FocusFollowsTheTopModalWindow) {
    TModalWindow* screen = MakeModal("screen");
    Manager().PushModal(screen);
    auto* game = AddChild(screen, "game", TRect(0, 0, 800, 600));
    screen->SetDefaultFocus(game);

    TModalWindow* dialog = MakeModal("dialog");
    Manager().PushModal(dialog);
    // The new dialog has no children to take the key, and it still must not fall through to the
    // window that had the focus below.
    Manager().HandleEvent(key(TEvent::kKeyDown, 'x'));
    EXPECT_EQ(game->Count("key x"), 0);
    EXPECT_EQ(game->Count("killfocus"), 1);

    Manager().PopModal("dialog");
    EXPECT_EQ(Manager().GetFocusWindow(), game);
    // The first came with SetDefaultFocus, the second when the pop gave the focus back.
    EXPECT_EQ(game->Count("setfocus"), 2);
    Manager().HandleEvent(key(TEvent::kKeyDown, 'x'));
    EXPECT_EQ(game->Count("key x"), 1);
}
