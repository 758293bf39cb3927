#pragma once
// A text: a literal or a string-table text drawn in the window's rectangle.
// Clicks pass through it to what lies below.
//
// Style keys: "text" (literal), "textkey" (string-table id, wins over
// "text"), "font", "size", "textcolor", "align" ("left", "center", "right"),
// "valign" ("top", "center"), "markup" (inline <b>, <font> and <img> tags),
// "padtextkey" (string-table id of the text shown instead while the last
// input came from a game controller: one that names the pad's controls), and
// TWindow's "color" (backdrop).
#include "framework/window/TextLabel.h"
#include "framework/window/WindowClass.h"

class TText : public TWindow {
public:
    TText();
    WINDOW_CLASS(TText, TWindow)
    void Init(TWindowStyle& style) override;
    void Draw() override;

    virtual void SetText(const str& text);
    const str& GetText() const { return label_.GetText(); }

protected:
    TTextLabel& Label() { return label_; }

private:
    TTextLabel label_;
    // With a pad's text, the two texts the label shows by the input in use;
    // empty: one text for every device.
    str keysText_, padText_;
};

// A text from the style: key + "key" looked up in the string table, else
// the literal under `key` ("text" / "textkey", "label" / "labelkey").
str StyleText(const TWindowStyle& style, const char* key);
// Font, size, colour and alignment from the style.
void ApplyTextStyle(TTextLabel& label, const TWindowStyle& style, TTextLabel::EAlign defaultAlign,
                    bool defaultCentreVertically);
