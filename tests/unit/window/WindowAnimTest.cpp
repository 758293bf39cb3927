/*
 * Checks the animation clock of a window and how the manager's Animate() treats running windows.
 * Starting an animation sets or continues its clock, Animate() then calls the window, and a window
 * that redraws each frame leaves the screen invalid until Draw(). During loading, that redraw is
 * held back: the screen becomes stale instead, and a flag that can be taken once reports the
 * loading frame.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Clock.h"

using WindowAnim = WindowTest;

TEST_F(WindowAnim, StartArgumentsPickAFreshOrAContinuedClock) {
    // Time now moves through Advance() alone, so the sums below are exact.
    SystemTime::UseVirtualClock();
    TWindow window;
    TWindowAnim* anim = window.GetWindowAnim();
    EXPECT_FALSE(anim->IsRunning());
    SystemTime::Advance(40);
    EXPECT_EQ(anim->GetTime(), 0u);

    // The arguments, as these tests use them: start time, continue the old clock, redraw each
    // frame, animate only while on top.
    window.StartWindowAnimation(0, true, true, false);  // first start: from 0 despite continuing
    SystemTime::Advance(100);
    EXPECT_EQ(anim->GetTime(), 100u);
    window.StopWindowAnimation();
    SystemTime::Advance(5000);  // a pause
    EXPECT_EQ(anim->GetTime(), 100u);
    // Continues from the 100 held at the stop, without the 5000 of the pause: 100 + 16 = 116.
    window.StartWindowAnimation(0, true, true, false);  // resume
    SystemTime::Advance(16);
    EXPECT_EQ(anim->GetTime(), 116u);
    EXPECT_TRUE(anim->RedrawsEachFrame());

    // Without continuing, a running clock is set back to the start time.
    window.StartWindowAnimation(0, false, false, false);
    EXPECT_EQ(anim->GetTime(), 0u);
    window.StartWindowAnimation(3000, false, false, false);
    SystemTime::Advance(20);
    EXPECT_EQ(anim->GetTime(), 3020u);
}

TEST_F(WindowAnim, ManagerAnimatesRunningWindowsAndRespectsTheFlags) {
    TModalWindow* screen = MakeModal("screen");
    Manager().PushModal(screen);
    auto* always = AddChild(screen, "always", TRect(0, 0, 10, 10));
    auto* onTop = AddChild(screen, "onTop", TRect(0, 0, 10, 10));
    auto* stopped = AddChild(screen, "stopped", TRect(0, 0, 10, 10));
    always->StartWindowAnimation(0, false, true, false);
    onTop->StartWindowAnimation(0, false, false, true);
    stopped->StartWindowAnimation(0, false, false, false);
    stopped->StopWindowAnimation();

    // Clears what the setup invalidated, so the check after Animate() shows the effect of
    // Animate() alone.
    Manager().Draw();
    ASSERT_FALSE(Manager().IsScreenInvalid());
    Manager().Animate();
    EXPECT_EQ(always->Count("animate"), 1);
    EXPECT_EQ(onTop->Count("animate"), 1);
    EXPECT_EQ(stopped->Count("animate"), 0);
    EXPECT_TRUE(Manager().IsScreenInvalid());  // "always" redraws every frame

    // The dialog now covers the screen, which holds back "onTop" but not "always".
    Manager().PushModal(MakeModal("dialog"));
    Manager().Animate();
    EXPECT_EQ(always->Count("animate"), 2);
    EXPECT_EQ(onTop->Count("animate"), 1);
}

TEST_F(WindowAnim, ALoadingFrameLeavesItsRedrawForTheDisplayRefresh) {
    TModalWindow* screen = MakeModal("screen");
    Manager().PushModal(screen);
    auto* loading = AddChild(screen, "loading", TRect(0, 0, 10, 10));
    // Captured by reference, so changing it later switches what the callback does.
    bool tookPicture = true;
    loading->onAnimate = [&] {
        if (tookPicture) Manager().InvalidateScreenForLoading();
    };
    loading->StartWindowAnimation(0, false, true, false);  // a window that redraws every frame
    Manager().Draw();

    Manager().Animate();
    EXPECT_FALSE(Manager().IsScreenInvalid());
    EXPECT_TRUE(Manager().IsScreenStale());
    EXPECT_TRUE(Manager().TakeLoadingFrame());
    EXPECT_FALSE(Manager().TakeLoadingFrame());

    // Another window's redraw is not held back by it.
    auto* other = AddChild(screen, "other", TRect(0, 0, 10, 10));
    other->StartWindowAnimation(0, false, true, false);
    Manager().Animate();
    EXPECT_TRUE(Manager().IsScreenInvalid());
    EXPECT_TRUE(Manager().TakeLoadingFrame());
    Manager().Draw();
    EXPECT_FALSE(Manager().IsScreenStale());
    // With this window stopped, the redraw checked below must come from "loading".
    other->StopWindowAnimation();

    // Once loaded, the window's redraw is at once again.
    tookPicture = false;
    Manager().Animate();
    EXPECT_TRUE(Manager().IsScreenInvalid());
    EXPECT_FALSE(Manager().TakeLoadingFrame());
}
