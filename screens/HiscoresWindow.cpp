/*
 * Shows the score table on the left and the current player's standing on the right, beneath a
 * screen fade. Init creates the text graphics and starts both the fade and the window animation.
 * Each animation tick then passes the elapsed time to the shared fader and asks for a redraw. Draw
 * reads the table and the user name afresh, so no score data is kept here between draws.
 */
#include "screens/HiscoresWindow.h"

#include "framework/data/StringTable.h"
#include "framework/render/Renderer.h"
#include "framework/render/TextGraphic.h"
#include "framework/window/WindowManager.h"
#include "framework/window/WindowStyle.h"
#include "progress/PlayerPrefs.h"
#include "progress/HighScoreTable.h"
#include "progress/ScreenFader.h"
#include "framework/window/ModalWindow.h"

namespace {
const char* const kFont = "HiddenObject/UI/Font/OptimusPrincepsSemiBold.mvec";
// Inside the standing card's border, above its emblem: the lines shown
// before the player has a place are centred here.
constexpr int kCardTextLeft = 526;
// The box runs from x 526 to 754, which centres its lines on x 640.
constexpr int kCardTextWidth = 228;

void drawText(TTextGraphic* graphic, const str& text, int x, int y, int size) {
    graphic->SetText(text);
    graphic->Draw(TPoint(x, y), size, 1, 0, 1);
}

str tableText(const char* id) { return TStringTable::GetInstance()->GetString(id, "", "", "", "", ""); }
}  // namespace

HiscoresWindow::~HiscoresWindow() {
    for (TTextGraphic* g : {rows_, headings_, body_, rank_, cardBody_}) TTextGraphic::Destroy(g);
}

void HiscoresWindow::Init(TWindowStyle& style) {
    TWindow::Init(style);
    const TColor black(0, 0, 0, 1);
    rows_ = TTextGraphic::Create("", 800, 600, 0, kFont, 24, style.GetColor("ScoreColor", black));
    headings_ = TTextGraphic::Create("", 800, 600, 0, kFont, 32, style.GetColor("SubHeadingColor", black));
    body_ = TTextGraphic::Create("", 800, 600, 0, kFont, 24, style.GetColor("TextColor", black));
    rank_ = TTextGraphic::Create("", 800, 600, 0, kFont, 72, black);
    cardBody_ = TTextGraphic::Create("", kCardTextWidth, 100, TTextGraphic::kCenter, kFont, 24,
                                     style.GetColor("TextColor", black));
    ScreenFader::Instance()->StartFadeIn();
    previousTick_ = 0;
    StartWindowAnimation(0, true, true, false);
}

bool HiscoresWindow::OnTaskAnimate() {
    TWindowManager::GetInstance()->InvalidateScreen();
    const unsigned now = GetWindowAnim()->GetTime();
    // Zero means no tick yet; the first tick then gives the fader a delta of 0 instead of the
    // clock's whole value.
    if (previousTick_ == 0) previousTick_ = now;
    const int delta = static_cast<int>(now - previousTick_);
    previousTick_ = now;
    if (ScreenFader::Instance()->Tick(delta)) {
        TModalWindow* modal = FindParentModal();
        // The button belongs to the parent modal window, not to this one; if either is not found,
        // nothing is made visible.
        TWindow* back = modal ? modal->GetChildWindow("mainmenu", -1) : nullptr;
        if (back) back->SetFlags(back->GetFlags() | kVisible);
    }
    return true;
}

void HiscoresWindow::Draw() {
    TWindow::Draw();
    const bool began = TRenderer::GetInstance()->Begin2d();
    const HighScoreTable& table = HighScoreTable::Instance();
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    // Without preferences the name is empty and matches no row, because the loop below stops at
    // the first empty name. The player then counts as having no place.
    const str player = prefs ? prefs->GetCurrentUserName() : str();

    const auto ranks = table.GetRanks();
    int playerRank = 0;
    for (int k = 0; k < HighScoreTable::kEntries; ++k) {
        const HighScoreTable::Entry& entry = table.GetEntry(k);
        // Rows are 32 pixels apart, from 165 for the first to 453 for the tenth.
        const int y = 165 + 32 * k;
        const int rank = ranks[k];
        if (entry.name.empty()) break;
        // A two-digit rank starts 10 pixels further left to make room for its extra digit.
        drawText(rows_, str::format("%d. %s\n", rank, entry.name.c_str()), rank >= 10 ? 90 : 100, y, 24);
        drawText(rows_, str::format("      %d", entry.score), 340, y, 24);
        // If the name fills several rows, the rank of the lowest one shown is kept.
        if (entry.name == player) playerRank = rank;
    }

    drawText(headings_, tableText("leftHighScoreHeading1"), 100, 117, 36);
    drawText(headings_, tableText("leftHighScoreHeading2"), 340, 117, 36);
    drawText(headings_, tableText("rightHighScoreHeading"), 550, 117, 32);
    // Zero means that no row matched, so the centred card lines replace the rank.
    if (playerRank == 0) {
        drawText(cardBody_, tableText("rightHighScoreBody1"), kCardTextLeft, 196, 24);
        drawText(cardBody_, tableText("rightHighScoreBody2"), kCardTextLeft, 224, 24);
    } else {
        drawText(body_, tableText("rightHighScoreBody3"), 560, 261, 24);
        drawText(rank_, str::format("%d", playerRank), playerRank >= 10 ? 600 : 615, 309, 72);
    }
    // Drawn last so that the fade covers the rows and the card alike.
    ScreenFader::Instance()->Draw();
    if (began) TRenderer::GetInstance()->End2d();
}
