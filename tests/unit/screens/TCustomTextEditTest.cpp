/*
 * Drives the name box with typed text, backspaces and clicks, and checks its text and the
 * visibility of the button named by "enablewindow". Each test first calls Init with a style, then
 * feeds input straight to the box's handlers without going through the window manager. The box and
 * the button are children of one modal window, which is how the box can reach its companion by
 * name.
 */
#include "screens/TCustomTextEdit.h"

#include "framework/core/Event.h"
#include "framework/window/Button.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <gtest/gtest.h>

namespace {
// The name dialog in small: a modal window holding the name box and its
// companion "enterok".
class NameBox : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_ = static_cast<TModalWindow*>(TModalWindow::Create());
        ok_ = TButton::Create();
        ok_->SetName("enterok");
        // The companion starts hidden, so a test that sees it visible knows that the box showed
        // it.
        ok_->SetFlags(ok_->GetFlags() & ~TWindow::kVisible);
        dialog_->AdoptChild(ok_);
        box_ = static_cast<TCustomTextEdit*>(TCustomTextEdit::Create());
        dialog_->AdoptChild(box_);
    }
    void TearDown() override {
        delete dialog_;
        TWindowManager::DestroyInstance();
    }
    // A maxBytes of 0 does not mean an empty box: text typed after such an Init is still taken.
    void Init(bool clearInitial, const char* text, int maxBytes = 0) {
        TWindowStyle style;
        style.SetBool("clearinitial", clearInitial);
        style.SetString("text", text);
        style.SetString("enablewindow", "enterok");
        style.SetNumber("maxbytes", maxBytes);
        box_->Init(style);
    }
    // Passes the whole string in one call, so the box has to cut an overlong string itself.
    void Type(const char* text) { box_->OnUTF8Char(text); }
    void Backspace() { box_->OnKeyDown(TEvent::kBackspace, 0); }
    bool OkShown() const { return ok_->IsVisible(); }
    std::string Text() const { return box_->GetText().std(); }

    TModalWindow* dialog_ = nullptr;
    TWindow* ok_ = nullptr;
    TCustomTextEdit* box_ = nullptr;
};
}  // namespace

TEST_F(NameBox, CompanionFollowsWhetherTheBoxHoldsText) {
    Init(false, "");
    Type("W");
    EXPECT_EQ(Text(), "W");
    EXPECT_TRUE(OkShown()) << "the first character shows the companion";
    Type("r");
    Backspace();
    EXPECT_EQ(Text(), "W");
    EXPECT_TRUE(OkShown()) << "a backspace that leaves a character keeps it";
    Backspace();
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(OkShown()) << "a backspace that empties the box hides it";
    Backspace();
    EXPECT_FALSE(OkShown());
    Type("é");
    EXPECT_EQ(Text(), "é");
    EXPECT_TRUE(OkShown()) << "a character outside ASCII shows it too";
}

TEST_F(NameBox, PromptGoesOnTheFirstClickOrKey) {
    Init(true, "Enter your name");
    EXPECT_FALSE(box_->IsPromptCleared());
    EXPECT_TRUE(box_->OnMouseUp(TPoint(10, 10))) << "the first click is the box's own";
    EXPECT_EQ(Text(), "");
    // Clearing the prompt leaves the box empty, so the companion stays hidden until something is
    // typed.
    EXPECT_FALSE(OkShown());
    EXPECT_FALSE(box_->OnMouseUp(TPoint(10, 10))) << "a second click goes on as usual";

    // A new Init brings the prompt back, so each of the three parts starts from an untouched box.
    Init(true, "Enter your name");
    Type("A");
    EXPECT_EQ(Text(), "A") << "the first key replaces the prompt";
    EXPECT_TRUE(OkShown());

    Init(true, "Enter your name");
    Backspace();
    EXPECT_EQ(Text(), "") << "a backspace on the prompt only clears it";
}

TEST_F(NameBox, NamesStopAtTheByteLimit) {
    Init(false, "", 14);
    // These 24 bytes are cut after 14, in the middle of the word "of".
    Type("Elspeth Wren of the Vale");
    EXPECT_EQ(Text(), "Elspeth Wren o");
    // The backspace leaves 13 bytes. One byte is free, too little for a two-byte "é", so neither
    // is taken and no half character is stored.
    Backspace();
    Type("éé");  // two bytes each: one fits
    EXPECT_EQ(Text(), "Elspeth Wren ");
    // Without the trailing space 12 bytes remain: the first "é" fills the box to 14 and the second
    // is dropped.
    Backspace();
    Type("éé");
    EXPECT_EQ(Text(), "Elspeth Wrené");
    EXPECT_LE(box_->GetText().length(), 14u);
}
