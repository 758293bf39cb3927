/*
 * Draws the game flow's entries as a square grid on an 800 by 600 screen and turns a click into a
 * jump within the flow. Draw fetches the scripts each time and labels them through CellTags, while
 * OnMouseDown needs only their count. Both take the layout from GridSize, so the cell arithmetic
 * in Draw and EntryAt has to stay the same. Init creates the one text graphic that Draw reuses for
 * each tag.
 */
#include "screens/DebugWindow.h"

#include "framework/core/GameState.h"
#include "framework/platform/Platform.h"
#include "framework/render/Renderer.h"
#include "framework/render/TextGraphic.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"

#include <cmath>
#include <map>

DebugWindow::DebugWindow() {
    TGameState::GetInstance()->SetState("++PlayedSimpleGame", 0);
    TPlatform::SetConfig(TPlatform::kVSync, "1");
}

DebugWindow::~DebugWindow() { TTextGraphic::Destroy(text_); }

void DebugWindow::Init(TWindowStyle& style) {
    TWindow::Init(style);
    text_ = TTextGraphic::Create("", 500, 200, 0, "HiddenObject/UI/Font/arial.mvec", 24, TColor(1, 1, 0, 1));
    StartWindowAnimation(0, true, true, false);
}

bool DebugWindow::OnTaskAnimate() {
    TWindowManager::GetInstance()->InvalidateScreen();
    return true;
}

// The square root rounded up: 5 entries give 3, a grid of 9 cells with 4 unused. No entries give
// 0, which callers must check before dividing by it.
int DebugWindow::GridSize(int entries) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(entries))));
}

std::vector<str> DebugWindow::CellTags(const std::vector<str>& scripts) {
    std::vector<str> tags;
    std::map<str, int> counts;
    for (const str& path : scripts) {
        str name = path;
        if (path.length() > 4) {
            // The file name without its extension, when a separator comes before it.
            std::size_t separator = str::npos;
            // The last four characters are taken as the extension and not searched. For
            // "a/story1.lua" the separator is at 1, the name becomes "story1" and the first tag
            // "sto1".
            for (std::size_t i = 0; i < path.length() - 4; ++i) {
                if (path[i] == '/' || path[i] == '\\') separator = i;
            }
            if (separator != str::npos) name = path.substr(separator + 1, path.length() - 4 - separator - 1);
        }
        const str kind = name.substr(0, 3).downcase();
        if (kind == "sto" || kind == "hid" || kind == "sim" || kind == "con" || kind == "mas") {
            tags.push_back(str::format("%s%d", kind.c_str(), ++counts[kind]));
        } else {
            // An empty tag keeps the list in step with the scripts, since Draw indexes both alike.
            tags.push_back(str());
        }
    }
    return tags;
}

int DebugWindow::EntryAt(const TPoint& point, int entries) {
    const int g = GridSize(entries);
    if (g == 0) return -1;
    // With 5 entries g is 3 and cells are 266 by 200: point (300, 250) gives 3 * 1 + 1 = 4, the
    // last entry, while (600, 250) gives 5, an unused cell, hence -1.
    const int i = g * (point.y / (600 / g)) + point.x / (800 / g);
    return i < entries ? i : -1;
}

void DebugWindow::Draw() {
    TRenderer* renderer = TRenderer::GetInstance();
    GameFlowController* flow = GameFlowController::Instance();
    const int n = flow->GetEntryCount();
    const int g = GridSize(n);
    renderer->FillRect(TRect(0, 0, 800, 600), TColor(1, 0, 0, 1));
    if (g > 1) {
        const TColor yellow(1, 1, 0, 1);
        for (int k = 1; k < g; ++k) {
            const int x = k * (800 / g), y = k * (600 / g);
            renderer->FillRect(TRect(x - 3, 0, x + 3, 600), yellow);
            renderer->FillRect(TRect(0, y - 3, 800, y + 3), yellow);
        }
    }
    // Leaves before the cell size is computed, which would divide by zero.
    if (g == 0) return;
    std::vector<str> scripts;
    for (int i = 0; i < n; ++i) scripts.push_back(flow->GetScript(i));
    const std::vector<str> tags = CellTags(scripts);
    const bool began = renderer->Begin2d();
    const int cellW = 800 / g, cellH = 600 / g;
    for (int i = 0; i < n; ++i) {
        const int left = (i % g) * cellW + cellW / 2 - 32;
        const int top = (i / g) * cellH + cellH / 2 - 16;
        text_->SetText(tags[i]);
        text_->Draw(TRect(left, top, left + 64, top + 64), 1, 0, 1);
    }
    if (began) renderer->End2d();
}

bool DebugWindow::OnMouseDown(const TPoint& point) {
    GameFlowController* flow = GameFlowController::Instance();
    const int i = EntryAt(point, flow->GetEntryCount());
    if (i >= 0) flow->JumpTo(i - 1);
    return true;
}
