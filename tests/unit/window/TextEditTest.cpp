/*
 * Checks how a text box edits UTF-8 text around a caret that counts bytes but moves by whole
 * characters. A table runs single keys through KeyHit directly. The later tests send events
 * through the window manager to the focused box, to show that typed text is split into KeyHit
 * calls and that keys the box does not use reach its parent.
 */
#include "tests/unit/window/ProbeWindow.h"

#include "framework/core/Event.h"
#include "framework/window/TextEdit.h"
#include "framework/window/WindowStyle.h"

namespace {
struct KeyCase {
    const char* before;
    std::size_t caret;  // byte position before the key
    TTextEdit::eKeyType type;
    char ch;
    // Expected return value of KeyHit. In the rows below, false goes with an unchanged text and
    // caret.
    bool accepted;
    const char* after;
    std::size_t caretAfter;
};

// "é" is two bytes, so the caret moves over it in one step.
const KeyCase kCases[] = {
    {"", 0, TTextEdit::kCharKey, 'a', true, "a", 1},
    {"ac", 1, TTextEdit::kCharKey, 'b', true, "abc", 2},
    {"abcd", 4, TTextEdit::kCharKey, 'e', false, "abcd", 4},  // full (maxlength 4)
    {"ab", 2, TTextEdit::kCharKey, '\n', false, "ab", 2},     // not printable
    {"ab", 2, TTextEdit::kCharKey, static_cast<char>(0xC3), false, "ab", 2},
    {"ab", 2, TTextEdit::kEraseKey, TEvent::kBackspace, true, "a", 1},
    {"ab", 0, TTextEdit::kEraseKey, TEvent::kBackspace, false, "ab", 0},
    {"ab", 0, TTextEdit::kEraseKey, TEvent::kDelete, true, "b", 0},
    {"ab", 2, TTextEdit::kEraseKey, TEvent::kDelete, false, "ab", 2},
    {"a\xC3\xA9", 3, TTextEdit::kEraseKey, TEvent::kBackspace, true, "a", 1},
    {"a\xC3\xA9z", 1, TTextEdit::kEraseKey, TEvent::kDelete, true, "az", 1},
    {"a\xC3\xA9z", 3, TTextEdit::kCaretKey, TEvent::kLeft, true, "a\xC3\xA9z", 1},
    {"a\xC3\xA9z", 1, TTextEdit::kCaretKey, TEvent::kRight, true, "a\xC3\xA9z", 3},
    {"abc", 1, TTextEdit::kCaretKey, TEvent::kHome, true, "abc", 0},
    {"abc", 1, TTextEdit::kCaretKey, TEvent::kEnd, true, "abc", 3},
    {"abc", 0, TTextEdit::kCaretKey, TEvent::kLeft, false, "abc", 0},
    {"abc", 3, TTextEdit::kEnterKey, TEvent::kEnter, false, "abc", 3},
};

// The length limit reaches the box through the style given to Init, and it counts characters, not
// bytes.
TTextEdit* makeEdit(TWindow* parent, int maxLength) {
    auto* edit = AddChild<TTextEdit>(parent, "nameedit", TRect(0, 0, 200, 30));
    TWindowStyle style;
    style.SetNumber("maxlength", maxLength);
    edit->Init(style);
    return edit;
}

// Moves the caret to a byte position with Home and Right.
void placeCaret(TTextEdit* edit, std::size_t caret) {
    // Home gives a known start at 0, so Right is enough from there. The position must lie within
    // the text, or the loop would not end. One inside a multi-byte character is overshot: 2 in
    // "aé" ends at 3.
    edit->KeyHit(TTextEdit::kCaretKey, TEvent::kHome);
    while (edit->GetCaret() < caret) edit->KeyHit(TTextEdit::kCaretKey, TEvent::kRight);
}
}  // namespace

using TextEdit = WindowTest;

TEST_F(TextEdit, KeyHitEditsAtTheCaret) {
    TModalWindow* dialog = MakeModal("dialog");
    Manager().PushModal(dialog);
    for (const KeyCase& c : kCases) {
        TTextEdit* edit = makeEdit(dialog, 4);
        edit->SetText(c.before);
        placeCaret(edit, c.caret);
        // Guards the setup: with the caret elsewhere, the checks below would test a different
        // case.
        ASSERT_EQ(edit->GetCaret(), c.caret) << c.before;
        EXPECT_EQ(edit->KeyHit(c.type, c.ch), c.accepted) << c.before << " type " << c.type;
        EXPECT_EQ(edit->GetText(), c.after) << c.before << " type " << c.type;
        EXPECT_EQ(edit->GetCaret(), c.caretAfter) << c.before << " type " << c.type;
        // Takes the box out of the dialog again, so the next case starts without it.
        delete edit;
    }
}

// A box that refuses the characters outside ASCII, as a derived box may.
class AsciiOnlyEdit : public TTextEdit {
public:
    bool KeyHit(eKeyType type, char ch) override {
        // Recorded before the refusal, so that refused keys show up in the list too.
        keys.push_back(type);
        return type != kTextKey && TTextEdit::KeyHit(type, ch);
    }
    std::vector<int> keys;
};

TEST_F(TextEdit, TypedTextGoesThroughKeyHitCharacterByCharacter) {
    TModalWindow* dialog = MakeModal("dialog");
    Manager().PushModal(dialog);
    TTextEdit* edit = makeEdit(dialog, 5);
    dialog->SetDefaultFocus(edit);

    TEvent typed;
    typed.kind = TEvent::kChar;
    typed.text = "J\xC3\xA9r\xC3\xB4me!";  // a paste: more than fits
    // Five characters fit, which is seven bytes here, since "é" and "ô" take two each. The rest of
    // the paste is dropped and the part that fits is kept.
    Manager().HandleEvent(typed);
    EXPECT_EQ(edit->GetText(), "J\xC3\xA9r\xC3\xB4m");

    TEvent backspace;
    backspace.kind = TEvent::kKeyDown;
    backspace.key = TEvent::kBackspace;
    Manager().HandleEvent(backspace);
    // The first Backspace removes "m", the second both bytes of "ô".
    Manager().HandleEvent(backspace);
    EXPECT_EQ(edit->GetText(), "J\xC3\xA9r");

    auto* ascii = AddChild<AsciiOnlyEdit>(dialog, "ascii", TRect(0, 40, 200, 70));
    // The two bytes of "é" arrive as one kTextKey call, and its refusal does not stop the "z"
    // after it.
    ascii->OnUTF8Char("a\xC3\xA9z");
    EXPECT_EQ(ascii->GetText(), "az");
    EXPECT_EQ(ascii->keys, (std::vector<int>{TTextEdit::kCharKey, TTextEdit::kTextKey, TTextEdit::kCharKey}));
}

TEST_F(TextEdit, EnterAndShortcutsGoOnToTheParent) {
    TModalWindow* dialog = MakeModal("dialog");
    Manager().PushModal(dialog);
    auto* form = AddChild(dialog, "form", TRect(0, 0, 400, 400));
    TTextEdit* edit = makeEdit(form, 10);
    dialog->SetDefaultFocus(edit);
    // The int casts give both pairs the same type, which the braced list needs to be deduced.
    for (const auto& [code, modifiers] : {std::pair{int(TEvent::kEnter), 0}, std::pair{int('v'), int(TEvent::kControl)}}) {
        TEvent event;
        event.kind = TEvent::kKeyDown;
        event.key = code;
        event.modifiers = modifiers;
        Manager().HandleEvent(event);
    }
    EXPECT_EQ(form->Count("key \r"), 1);
    EXPECT_EQ(form->Count("key v"), 1);
}
