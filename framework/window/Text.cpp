/*
 * Puts text into a window: font, colours and words are read from the style, a label keeps them,
 * and each draw hands the label the window's screen rectangle. StyleText and ApplyTextStyle do the
 * reading as free functions, so other widgets that own a label can use them. A text with a pad
 * version keeps both strings and chooses between them at draw time, until SetText replaces the
 * pair with a single string.
 */
#include "framework/window/Text.h"

#include "framework/core/InputSource.h"
#include "framework/data/StringTable.h"
#include "framework/window/WidgetPaint.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"

str StyleText(const TWindowStyle& style, const char* key) {
    const str idKey = str(key) + "key";
    // The presence of the id key decides, so a literal given beside it is not read.
    if (style.Has(idKey)) return TStringTable::GetInstance()->GetString(style.GetString(idKey));
    return style.GetString(key);
}

void ApplyTextStyle(TTextLabel& label, const TWindowStyle& style, TTextLabel::EAlign defaultAlign,
                    bool defaultCentreVertically) {
    label.SetFont(style.GetString("font", widget_look::kFont), style.GetInt("size", widget_look::kFontSize));
    label.SetColor(style.GetColor("textcolor", widget_look::kText));
    const str align = style.GetString("align");
    TTextLabel::EAlign horizontal = defaultAlign;
    if (align == "left") horizontal = TTextLabel::kLeft;
    if (align == "center") horizontal = TTextLabel::kCenter;
    if (align == "right") horizontal = TTextLabel::kRight;
    const str valign = style.GetString("valign");
    // Without the key the caller's default holds; a value other than "center" means top.
    const bool centre = valign.empty() ? defaultCentreVertically : valign == "center";
    label.SetAlign(horizontal, centre);
    label.SetMarkup(style.GetBool("markup"));
}

TText::TText() { SetFlags(GetFlags() | kIgnoresMouse); }

void TText::Init(TWindowStyle& style) {
    TWindow::Init(style);
    ApplyTextStyle(label_, style, TTextLabel::kLeft, false);
    label_.SetText(StyleText(style, "text"));
    if (style.Has("padtextkey")) {
        keysText_ = label_.GetText();
        padText_ = TStringTable::GetInstance()->GetString(style.GetString("padtextkey"));
    }
}

void TText::Draw() {
    TWindow::Draw();
    // Chosen at each draw, so a change of device shows at the next redraw; the label ignores a
    // text it already holds.
    if (!padText_.empty()) label_.SetText(InputSource::PadInUse() ? padText_ : keysText_);
    label_.Draw(GetScreenRect(), IsEnabled() ? 1 : widget_look::kDisabledAlpha);
}

void TText::SetText(const str& text) {
    // The script's text holds whatever the input.
    padText_ = str();
    if (text == label_.GetText()) return;
    label_.SetText(text);
    if (TWindowManager* manager = TWindowManager::GetExisting()) manager->InvalidateScreen();
}
