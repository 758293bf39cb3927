/*
 * Checks the window tree and what is built on it: lookup by name, removal, screen positions, the
 * search for the modal window around or below a window, and the runtime class checks. The trees
 * are small and built by hand, some from a loose root and some on the manager's modal stack. The
 * last test covers the manager's table of type names, from which windows are created.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/window/Button.h"
#include "framework/window/Image.h"
#include "framework/window/Slider.h"
#include "framework/window/Text.h"
#include "framework/window/TextEdit.h"

using WindowTree = WindowTest;

TEST_F(WindowTree, GetChildWindowSearchesDepthFirstWithinTheDepth) {
    TWindow root;
    TWindow* panel = AddChild<TWindow>(&root, "panel", TRect(0, 0, 100, 100));
    TWindow* deep = AddChild<TWindow>(panel, "ok", TRect(0, 0, 10, 10));
    TWindow* shallow = AddChild<TWindow>(&root, "ok", TRect(0, 0, 10, 10));
    AddChild<TWindow>(deep, "leaf", TRect(0, 0, 1, 1));

    EXPECT_EQ(root.GetChildWindow("ok", -1), deep);  // the panel's subtree comes first
    // Depth 1 means direct children, so the "ok" inside the panel is out of reach. "leaf" lies
    // three levels down (panel, ok, leaf), so depth 2 misses it and 3 finds it.
    EXPECT_EQ(root.GetChildWindow("ok", 1), shallow);
    EXPECT_EQ(root.GetChildWindow("leaf", 2), nullptr);
    EXPECT_NE(root.GetChildWindow("leaf", 3), nullptr);
    EXPECT_EQ(root.GetChildWindow("missing", -1), nullptr);
    EXPECT_EQ(root.GetChildWindow("", -1), nullptr);
    EXPECT_EQ(panel->GetChildWindow("panel", -1), nullptr);  // not the window itself
}

TEST_F(WindowTree, DeletingAChildTakesItOutOfItsParent) {
    TWindow root;
    TWindow* child = AddChild<TWindow>(&root, "child", TRect(0, 0, 10, 10));
    AddChild<TWindow>(child, "grandchild", TRect(0, 0, 1, 1));
    // The child has to unlink itself while it is destroyed, or the root would keep a dangling
    // pointer. Its own subtree goes out of reach with it.
    delete child;
    EXPECT_TRUE(root.GetChildren().empty());
    EXPECT_EQ(root.GetChildWindow("grandchild", -1), nullptr);
}

TEST_F(WindowTree, ScreenRectAddsTheParentsAndTheirScroll) {
    TModalWindow* modal = MakeModal("dialog", TRect(100, 50, 500, 450));
    Manager().PushModal(modal);
    TWindow* panel = AddChild<TWindow>(modal, "panel", TRect(10, 20, 210, 220));
    TWindow* button = AddChild<TWindow>(panel, "button", TRect(5, 5, 55, 25));
    // Left is 100 + 10 + 5 = 115 and top is 50 + 20 + 5 = 75. The size stays the button's own 50
    // by 20.
    EXPECT_EQ(button->GetScreenRect(), TRect(115, 75, 165, 95));
    // A parent's scroll is subtracted from its children's positions: 75 - 30 = 45. The button's
    // own rectangle is relative to its parent and does not change.
    panel->SetScroll(TPoint(0, 30));
    EXPECT_EQ(button->GetScreenRect(), TRect(115, 45, 165, 65));
    EXPECT_EQ(button->GetWindowRect(), TRect(5, 5, 55, 25));
}

TEST_F(WindowTree, FindParentModalWalksTheModalStack) {
    TModalWindow* root = Manager().GetRootWindow();
    TModalWindow* screen = MakeModal("thegame");
    Manager().PushModal(screen);
    TModalWindow* dialog = MakeModal("pausemenu");
    Manager().PushModal(dialog);
    // Two levels below the dialog, so the search has to climb past a plain window.
    TWindow* inDialog = AddChild(AddChild(dialog, "panel", TRect(0, 0, 10, 10)), "resume", TRect(0, 0, 5, 5));
    TWindow* inScreen = AddChild(screen, "scene", TRect(0, 0, 800, 600));

    EXPECT_EQ(root->GetName(), "_screen_");
    EXPECT_EQ(inDialog->FindParentModal(), dialog);
    EXPECT_EQ(inScreen->FindParentModal(), screen);
    // A modal window does not find itself but the one below it on the stack, down to the root,
    // which has none.
    EXPECT_EQ(dialog->FindParentModal(), screen);
    EXPECT_EQ(screen->FindParentModal(), root);
    EXPECT_EQ(root->FindParentModal(), nullptr);
    TWindow loose;
    EXPECT_EQ(loose.FindParentModal(), nullptr);
}

TEST_F(WindowTree, IsKindOfAcceptsTheClassAndItsFrameworkBases) {
    struct Case {
        TWindow* (*create)();
        const char* name;
        std::vector<TClassId> yes;
        std::vector<TClassId> no;
    };
    // The relation goes one way: a TTextEdit is also a TText, but a TText is not a TTextEdit. The
    // "no" lists hold derived and unrelated classes, so a check that accepted everything would
    // fail.
    const std::vector<Case> cases = {
        {TWindow::Create, "TWindow", {TWindow::ClassId()}, {TText::ClassId(), TModalWindow::ClassId()}},
        {TModalWindow::Create, "TModalWindow", {TModalWindow::ClassId(), TWindow::ClassId()}, {TButton::ClassId()}},
        {TText::Create, "TText", {TText::ClassId(), TWindow::ClassId()}, {TTextEdit::ClassId(), TButton::ClassId()}},
        {TTextEdit::Create,
         "TTextEdit",
         {TTextEdit::ClassId(), TText::ClassId(), TWindow::ClassId()},
         {TButton::ClassId(), TSlider::ClassId()}},
        {TButton::Create, "TButton", {TButton::ClassId(), TWindow::ClassId()}, {TText::ClassId()}},
        {TSlider::Create, "TSlider", {TSlider::ClassId(), TWindow::ClassId()}, {TButton::ClassId()}},
        {TImage::Create, "TImage", {TImage::ClassId(), TWindow::ClassId()}, {TText::ClassId()}},
        {ProbeWindow::Create, "ProbeWindow", {ProbeWindow::ClassId(), TWindow::ClassId()}, {TModalWindow::ClassId()}},
    };
    for (const Case& c : cases) {
        // The caller owns what Create returns.
        std::unique_ptr<TWindow> window(c.create());
        EXPECT_STREQ(window->GetClassName(), c.name);
        for (TClassId id : c.yes) EXPECT_TRUE(window->IsKindOf(id)) << window->GetClassName();
        for (TClassId id : c.no) EXPECT_FALSE(window->IsKindOf(id)) << window->GetClassName();
    }
}

TEST_F(WindowTree, GameRegistrationsReplaceFrameworkTypes) {
    EXPECT_EQ(Manager().GetWindowType("TextEdit"), TTextEdit::ClassId());
    // Registering a name that is already taken replaces the earlier class, so windows created by
    // that name from here on are ProbeWindows.
    Manager().AddWindowType("TextEdit", ProbeWindow::ClassId());
    std::unique_ptr<TWindow> made(Manager().CreateWindow("TextEdit"));
    EXPECT_TRUE(made->IsKindOf(ProbeWindow::ClassId()));
    // An unknown type name gives null, so code that creates windows by name has to check for it.
    EXPECT_EQ(Manager().CreateWindow("NoSuchType"), nullptr);
}
