#pragma once
// A one-line text box: UTF-8 text with a caret (shown while the box has the
// key focus; a click gives it the focus).
//
// Every change goes through KeyHit, so that a derived box can watch or
// refuse keys. Key types and their `ch`:
//   kCharKey  0  a printable ASCII character, inserted at the caret
//   kEraseKey 1  TEvent::kBackspace (before the caret) or kDelete (after it)
//   kCaretKey 2  TEvent::kLeft, kRight, kHome or kEnd
//   kEnterKey 3  TEvent::kEnter; the box does not use it (false), so the key
//                goes on to the parent windows
//   kTextKey  4  a character outside ASCII is waiting (GetPendingText, ch 0):
//                true lets OnUTF8Char insert it
// KeyHit returns false for a key it refuses: a character when the box is
// full ("maxlength" characters) or not printable, an erase or caret move
// with nothing to do.
//
// Style keys: TText's, "maxlength" (characters, default 32), "caretcolor".
#include "framework/window/Text.h"
#include "framework/window/WindowClass.h"

class TTextEdit : public TText {
public:
    enum eKeyType { kCharKey = 0, kEraseKey = 1, kCaretKey = 2, kEnterKey = 3, kTextKey = 4 };

    TTextEdit();
    WINDOW_CLASS(TTextEdit, TText)
    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnMouseDown(const TPoint& point) override;
    bool CanAcceptFocus() const override;
    // Each character of the text in turn (a paste arrives as one text).
    bool OnUTF8Char(const char* text) override;
    bool OnKeyDown(char key, unsigned flags) override;
    bool TakesKeyFocus() const override { return true; }

    // The caret goes to the end.
    void SetText(const str& text) override;
    virtual bool KeyHit(eKeyType type, char ch);

    std::size_t GetCaret() const { return caret_; }  // a byte position
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int characters) { maxLength_ = characters; }
    const str& GetPendingText() const { return pending_; }

private:
    bool IsFull() const;
    void Replace(const str& text, std::size_t caret);

    std::size_t caret_ = 0;
    int maxLength_ = 32;
    str pending_;
    TColor caretColor_ = TColor(1, 1, 1, 1);
};
