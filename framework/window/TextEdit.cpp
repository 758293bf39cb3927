/*
 * Edits one line of UTF-8 text at a caret kept as a byte position. Typed text comes in through
 * OnUTF8Char and control keys through OnKeyDown; both ask KeyHit, which makes the change itself
 * or, for a character outside ASCII, only gives permission and leaves the insertion to OnUTF8Char.
 * Replace then stores the new text and the caret together. The caret has to stay on a character
 * boundary within the text, since edits cut the string there. Draw paints the field, the text and,
 * with the focus, the caret.
 */
#include "framework/window/TextEdit.h"

#include "framework/core/Event.h"
#include "framework/render/Renderer.h"
#include "framework/window/Utf8.h"
#include "framework/window/WidgetPaint.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

#include <cstring>

namespace {
constexpr int kPadding = 8;
}  // namespace

// TText's constructor has just set this flag; unless it is cleared, clicks pass through the box
// and cannot give it the focus.
TTextEdit::TTextEdit() { SetFlags(GetFlags() & ~kIgnoresMouse); }

void TTextEdit::Init(TWindowStyle& style) {
    TText::Init(style);
    // Run again after TText::Init to make vertical centring the default; a "valign" in the style
    // still wins.
    ApplyTextStyle(Label(), style, TTextLabel::kLeft, true);
    maxLength_ = style.GetInt("maxlength", 32);
    caretColor_ = style.GetColor("caretcolor", style.GetColor("textcolor", widget_look::kText));
    // TText::Init fills the label directly and not through SetText, so the caret has to be placed
    // here.
    caret_ = GetText().length();
}

bool TTextEdit::CanAcceptFocus() const { return true; }

bool TTextEdit::OnMouseDown(const TPoint&) { return true; }

void TTextEdit::SetText(const str& text) {
    TText::SetText(text);
    caret_ = GetText().length();
}

void TTextEdit::Replace(const str& text, std::size_t caret) {
    // The base version is called because this class's own SetText would send the caret to the end.
    TText::SetText(text);
    caret_ = caret;
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
}

bool TTextEdit::IsFull() const {
    // A negative limit means no limit. Characters count, not bytes: a two-byte letter uses up one
    // place.
    return maxLength_ >= 0 && Utf8Length(GetText()) >= static_cast<std::size_t>(maxLength_);
}

bool TTextEdit::KeyHit(eKeyType type, char ch) {
    const str& text = GetText();
    if (caret_ > text.length()) caret_ = text.length();
    switch (type) {
        case kCharKey:
            if (ch < 32 || ch == 127 || IsFull()) return false;
            Replace(text.substr(0, caret_) + str(&ch, 1) + text.substr(caret_), caret_ + 1);
            return true;
        case kEraseKey:
            if (ch == TEvent::kBackspace && caret_ > 0) {
                // Removes a whole character: with one ASCII letter and a two-byte letter before
                // the caret at 3, the start found is 1 and both bytes go.
                const std::size_t start = Utf8Previous(text, caret_);
                Replace(text.substr(0, start) + text.substr(caret_), start);
                return true;
            }
            if (ch == TEvent::kDelete && caret_ < text.length()) {
                Replace(text.substr(0, caret_) + text.substr(Utf8Next(text, caret_)), caret_);
                return true;
            }
            return false;
        case kCaretKey: {
            std::size_t caret = caret_;
            if (ch == TEvent::kLeft) caret = Utf8Previous(text, caret_);
            if (ch == TEvent::kRight) caret = Utf8Next(text, caret_);
            if (ch == TEvent::kHome) caret = 0;
            if (ch == TEvent::kEnd) caret = text.length();
            if (caret == caret_) return false;
            caret_ = caret;
            if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
            return true;
        }
        case kEnterKey:
            return false;
        case kTextKey:
            return !pending_.empty() && !IsFull();
    }
    return false;
}

bool TTextEdit::OnUTF8Char(const char* text) {
    if (!text) return false;
    const std::size_t length = std::strlen(text);
    for (std::size_t pos = 0; pos < length;) {
        const unsigned char lead = static_cast<unsigned char>(text[pos]);
        // A sequence cut off by the end of the text is shortened to the bytes that are there; a
        // lone byte from 0x80 up is then dropped below.
        const std::size_t size = std::min(Utf8SequenceLength(lead), length - pos);
        if (size == 1) {
            if (lead < 0x80) KeyHit(kCharKey, static_cast<char>(lead));
        } else {
            pending_ = str(text + pos, size);
            // The limit is tested again because an override of KeyHit may answer true without
            // looking at it.
            if (KeyHit(kTextKey, 0) && !IsFull()) {
                const str& current = GetText();
                if (caret_ > current.length()) caret_ = current.length();
                Replace(current.substr(0, caret_) + pending_ + current.substr(caret_), caret_ + size);
            }
            pending_ = str();
        }
        pos += size;
    }
    // True even when characters were refused, so typing into a full box does not go on to the
    // parents.
    return true;
}

bool TTextEdit::OnKeyDown(char key, unsigned flags) {
    if (flags & (TEvent::kControl | TEvent::kAlt)) return false;
    switch (key) {
        case TEvent::kBackspace:
        case TEvent::kDelete:
            KeyHit(kEraseKey, key);
            return true;
        case TEvent::kLeft:
        case TEvent::kRight:
        case TEvent::kHome:
        case TEvent::kEnd:
            KeyHit(kCaretKey, key);
            return true;
        case TEvent::kEnter:
            return KeyHit(kEnterKey, key);
        default:
            // Printable keys arrive again as typed text.
            return key >= 32 && key < 127;
    }
}

void TTextEdit::Draw() {
    const TRect rect = GetScreenRect();
    const float alpha = IsEnabled() ? 1 : widget_look::kDisabledAlpha;
    if (backdrop_.a > 0) {
        TRenderer::GetInstance()->FillRect(rect, Faded(backdrop_, alpha));
    } else {
        DrawPanel(rect, Faded(widget_look::kField, alpha), Faded(widget_look::kBorder, alpha), 4);
    }
    const TRect inner(rect.left + kPadding, rect.top, rect.right - kPadding, rect.bottom);
    Label().Draw(inner, alpha);

    const TWindowManager* manager = TWindowManager::GetExisting();
    const bool focused = manager && manager->GetFocusWindow() == this && manager->HasInput(this);
    if (!focused) return;
    // The caret stands after the width of the text before it, two pixels wide and one line high.
    const int x = inner.left + Label().MeasureWidth(GetText().substr(0, caret_));
    const int height = Label().LineHeight();
    const int top = rect.top + (rect.Height() - height) / 2;
    TRenderer::GetInstance()->FillRect(TRect(x, top, x + 2, top + height), Faded(caretColor_, alpha));
}
