/*
 * Shows the scrolling credits by drawing three text graphics at one shared offset. Init reads the
 * style, splits the text file into columns, and builds a graphic for each with the text doubled.
 * OnTaskAnimate asks for redraws, and Draw advances the scroll clock and places the columns. The
 * offset comes from the scrolled time and the height of one copy, so all three graphics must keep
 * the same rows and line pitch.
 */
#include "screens/Credits.h"

#include "framework/data/StringTable.h"
#include "framework/core/Warning.h"
#include "gamekit/ScriptBridge.h"
#include "gamekit/ScreenNames.h"
#include "framework/platform/Platform.h"
#include "framework/render/Renderer.h"
#include "framework/render/TextGraphic.h"
#include "framework/window/ModalWindow.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"
#include "screens/CreditsColumns.h"

#include <algorithm>

namespace {
const char* const kOffsetQuery = "credits_offset";
}

TCredits::~TCredits() {
    // The query's callback captures this object and the script functions are bound to it, so both
    // registrations must go before the object does.
    TPlatform::UnregisterDriverQuery(kOffsetQuery);
    ScriptBridge::Forget(this);
    for (TTextGraphic* graphic : {left_, right_, centre_}) {
        // The pointers are still null when Init has not run.
        if (graphic) TTextGraphic::Destroy(graphic);
    }
}

void TCredits::Init(TWindowStyle& style) {
    TWindow::Init(style);
    style_ = CreditsStyle::Read(style);

    const int height = GetWindowRect().Height();
    CreditsColumns columns(style_.headingColour, style_.headingSize);
    // A missing file only warns: the columns then hold just empty lines, and the window still
    // opens.
    if (!columns.ReadFile(TStringTable::GetInstance()->LocalFile(style_.file)))
        Warn(str::format("%s: cannot open the credits text \"%s\"", style_.where.c_str(), style_.file.c_str()));
    // The end of the credits scrolls right out of the window before they
    // start again.
    columns.AddEmptyLines(height / style_.fontSize);

    // Each column holds its text twice, so that the loop joins seamlessly.
    const auto create = [&](const str& text, int width, int alignment) {
        return TTextGraphic::Create(text + text, width, height, TTextGraphic::kMarkup | alignment, style_.font,
                                    style_.fontSize, style_.fontColour);
    };
    left_ = create(columns.GetLeft(), style_.columnWidth, TTextGraphic::kRight);
    right_ = create(columns.GetRight(), style_.columnWidth, 0);
    centre_ = create(columns.GetCentre(), style_.columnGap + 2 * style_.columnWidth, TTextGraphic::kCenter);
    // One pitch for all three keeps their rows side by side, headings too.
    linePitch_ = std::max(1, left_->GetLineHeight());
    // The text comes and goes softly at the frame's edges, over two lines.
    for (TTextGraphic* graphic : {left_, right_, centre_}) {
        graphic->SetLinePitch(linePitch_);
        graphic->SetEdgeFade(2 * linePitch_);
    }

    TRect bounds;
    left_->GetTextBounds(bounds, 1);
    // The graphic holds two copies, so half its text height is the length of one loop. Measuring
    // the left column is enough, since every line adds a row to each column.
    copyHeight_ = bounds.bottom / 2;

    StartWindowAnimation(0, true, true, false);
    BindFunction("StopScrolling", this, &TCredits::StopScrolling);
    BindFunction("ResumeScrolling", this, &TCredits::ResumeScrolling);
    TPlatform::RegisterDriverQuery(kOffsetQuery, [this](const std::vector<TDriverValue>&) {
        return TDriverValue::MakeTable({{"offset", GetOffset()},
                                        {"scrolled", scroll_.GetScrolledTime()},
                                        {"scrolling", scroll_.IsScrolling()},
                                        {"copyheight", copyHeight_}});
    });
}

bool TCredits::OnTaskAnimate() {
    TWindowManager::GetInstance()->InvalidateScreen();
    return true;
}

float TCredits::GetOffset() const {
    return CreditsScroll::Offset(scroll_.GetScrolledTime(), style_.introPause, style_.period, copyHeight_,
                                 style_.adjustment);
}

void TCredits::Draw() {
    TModalWindow* top = TWindowManager::GetInstance()->GetTopModalWindow();
    if (!top || top->GetName() != screen_names::kCredits) return;
    // Ticked after the check above, so the scroll clock is not advanced from here while another
    // modal window is on top.
    scroll_.Tick(TPlatform::Timer());
    // The graphics scroll in lines, not pixels: an offset of 50 at a pitch of 20 is 2.5 lines. The
    // fraction keeps the movement smooth.
    const float lines = GetOffset() / static_cast<float>(linePitch_);

    const TRect screen = GetScreenRect();
    const int x = screen.left, y = screen.top;
    const int w = screen.Width(), h = screen.Height();
    const int g = style_.columnGap, s = style_.fontSize;
    TRenderer* renderer = TRenderer::GetInstance();
    renderer->Begin2d();
    const struct {
        TTextGraphic* graphic;
        TRect rect;
    } columns[] = {
        {left_, TRect(x + g, y - s, x + w / 2 - g / 2, y + h + 2 * s)},
        {right_, TRect(x + w / 2 + g / 2, y - s, x + w - g, y + h + 2 * s)},
        {centre_, TRect(x + g, y - s, x + w - g, y + h + 2 * s)},
    };
    for (const auto& column : columns) {
        column.graphic->SetVerticalScroll(lines);
        column.graphic->Draw(column.rect, 1, 0, 1, TTextureRef());
    }
    renderer->End2d();
}
