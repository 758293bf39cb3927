/*
 * Checks the window manager's stack of modals: push, pop, swap, lookup by name, and the moment at
 * which closed windows are destroyed. That moment depends on the caller. Outside callbacks, a
 * popped modal and its children are gone when PopModal returns; popped from inside a callback,
 * they last until the callback is over. The probes' hooks write to local variables of the test, so
 * a modal with such hooks has to be closed before the test body ends.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"

using ModalStack = WindowTest;

namespace {
TEvent mouse(int kind, int x, int y) {
    TEvent event;
    event.kind = kind;
    event.point = TPoint(x, y);
    return event;
}
}  // namespace

TEST_F(ModalStack, PushAndPopByName) {
    EXPECT_EQ(Manager().GetTopModalWindow(), nullptr);
    TModalWindow* game = MakeModal("thegame");
    TModalWindow* pause = MakeModal("pausemenu");
    TModalWindow* options = MakeModal("optionsmenu");
    Manager().PushModal(game);
    Manager().PushModal(pause);
    Manager().PushModal(options);
    EXPECT_EQ(Manager().GetTopModalWindow(), options);

    // Closing one under the top leaves the top standing on the one below.
    EXPECT_TRUE(Manager().PopModal("pausemenu"));
    EXPECT_EQ(Manager().GetTopModalWindow(), options);
    EXPECT_EQ(options->FindParentModal(), game);

    // All three are refused: the first is already closed, the second was never pushed, and
    // "_screen_" is the root window, which can be found by name but not popped.
    EXPECT_FALSE(Manager().PopModal("pausemenu"));
    EXPECT_FALSE(Manager().PopModal("help"));
    EXPECT_FALSE(Manager().PopModal("_screen_"));
    EXPECT_TRUE(Manager().PopModal("optionsmenu"));
    EXPECT_EQ(Manager().GetTopModalWindow(), game);
    EXPECT_TRUE(Manager().PopModal("thegame"));
    EXPECT_EQ(Manager().GetTopModalWindow(), nullptr);
    // The root is not part of the stack that was emptied and remains after the last pop.
    EXPECT_NE(Manager().GetRootWindow(), nullptr);
}

TEST_F(ModalStack, SwapReplacesTheTopOnly) {
    TModalWindow* menu = MakeModal("mainmenu");
    Manager().PushModal(menu);
    TModalWindow* help = MakeModal("help");
    Manager().PushModal(help);
    TModalWindow* story = MakeModal("story");
    // Only "help" is closed. The menu stays where it was and becomes the modal below the story.
    Manager().SwapModal(story);
    EXPECT_EQ(Manager().GetTopModalWindow(), story);
    EXPECT_EQ(story->FindParentModal(), menu);
    EXPECT_EQ(Manager().FindWindow("help"), nullptr);
}

TEST_F(ModalStack, FindWindowSearchesFromTheTopDown) {
    TModalWindow* screen = MakeModal("screen");
    Manager().PushModal(screen);
    TWindow* under = AddChild(screen, "ok", TRect(0, 0, 10, 10));
    AddChild(screen, "only_under", TRect(0, 0, 10, 10));
    TModalWindow* dialog = MakeModal("dialog");
    Manager().PushModal(dialog);
    TWindow* over = AddChild(dialog, "ok", TRect(0, 0, 10, 10));

    // Both modals have an "ok", and the upper one wins. A name the dialog lacks is still found
    // further down, as "only_under" shows, and the lower "ok" is found again once the dialog is
    // closed.
    EXPECT_EQ(Manager().FindWindow("ok"), over);
    EXPECT_EQ(Manager().FindWindow("dialog"), dialog);
    EXPECT_NE(Manager().FindWindow("only_under"), nullptr);
    EXPECT_EQ(Manager().FindWindow("_screen_"), Manager().GetRootWindow());
    Manager().PopModal("dialog");
    EXPECT_EQ(Manager().FindWindow("ok"), under);
}

TEST_F(ModalStack, AWindowClosingItsOwnModalLivesUntilItsCallbackReturns) {
    TModalWindow* dialog = MakeModal("yesNoDialog");
    Manager().PushModal(dialog);
    auto* probe = AddChild(dialog, "no", TRect(0, 0, 100, 100));
    bool destroyed = false;
    bool destroyedDuringCallback = false;
    probe->onDestroy = [&] { destroyed = true; };
    probe->onCall = [&](const std::string& what) {
        // The hook runs for every recorded callback, including the "popped" one that closing the
        // modal brings. Without this check PopModal would be called again from there.
        if (what != "down") return;
        Manager().PopModal("yesNoDialog");
        // Read while the probe's OnMouseDown is still running. Destroying the probe at this point
        // would pull the hook and its window away from under the running code.
        destroyedDuringCallback = destroyed;
    };

    Manager().HandleEvent(mouse(TEvent::kMouseDown, 50, 50));
    EXPECT_FALSE(destroyedDuringCallback);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Manager().GetTopModalWindow(), nullptr);
}

TEST_F(ModalStack, AButtonCommandClosingItsDialog) {
    Manager().PushModal(MakeModal("thegame"));
    TModalWindow* dialog = MakeModal("okDialog");
    Manager().PushModal(dialog);
    auto* ok = AddChild<TButton>(dialog, "ok", TRect(10, 10, 110, 50));
    int commands = 0;
    ok->SetCommand([&] {
        // The command closes the dialog that holds its own button, so the button and the command
        // object both have to last until it returns.
        ++commands;
        Manager().PopModal("okDialog");
    });

    Manager().HandleEvent(mouse(TEvent::kMouseDown, 50, 30));
    Manager().HandleEvent(mouse(TEvent::kMouseUp, 50, 30));
    EXPECT_EQ(commands, 1);
    // Reaching "thegame" shows that the one click closed one modal and that the release did not
    // act on the screen below.
    EXPECT_EQ(Manager().GetTopModalWindow()->GetName(), "thegame");
}

TEST_F(ModalStack, ClosingOutsideCallbacksDestroysAtOnceAndTellsTheWindows) {
    TModalWindow* dialog = MakeModal("help");
    Manager().PushModal(dialog);
    auto* probe = AddChild(dialog, "text", TRect(0, 0, 10, 10));
    bool popped = false;
    bool destroyed = false;
    // With |= the flag stays set once "popped" was heard, whatever callbacks come later.
    probe->onCall = [&](const std::string& what) { popped |= what == "popped"; };
    probe->onDestroy = [&] { destroyed = true; };
    // No event is being handled here, so nothing delays the destruction and both flags can be
    // checked straight away.
    Manager().PopModal("help");
    EXPECT_TRUE(popped);
    EXPECT_TRUE(destroyed);
}

TEST_F(ModalStack, AnimationsStopWithTheirClosedModal) {
    TModalWindow* screen = MakeModal("screen");
    Manager().PushModal(screen);
    auto* fader = AddChild(screen, "fader", TRect(0, 0, 10, 10));
    auto* later = AddChild(screen, "later", TRect(0, 0, 10, 10));
    fader->StartWindowAnimation(0, false, false, false);
    later->StartWindowAnimation(0, false, false, false);
    // "fader" was started first, and its step closes the modal that holds both windows. "later" is
    // still waiting for its turn in the same pass and must be dropped from it, since its window is
    // closed.
    fader->onAnimate = [&] { Manager().PopModal("screen"); };
    bool laterAnimated = false;
    later->onCall = [&](const std::string& what) { laterAnimated |= what == "animate"; };

    Manager().Animate();
    EXPECT_FALSE(laterAnimated);
    EXPECT_EQ(Manager().GetTopModalWindow(), nullptr);
}
