#pragma once
// A developer screen: one cell per entry of the game flow, labelled by the
// kind of screen, and a click opens that entry.
#include "framework/core/Str.h"
#include "framework/window/WindowClass.h"

#include <vector>

class TTextGraphic;

class DebugWindow : public TWindow {
public:
    WINDOW_CLASS(DebugWindow, TWindow)

    DebugWindow();
    ~DebugWindow() override;
    void Init(TWindowStyle& style) override;
    void Draw() override;
    bool OnTaskAnimate() override;
    bool OnMouseDown(const TPoint& point) override;

    // Cells per row and per column for n entries.
    static int GridSize(int entries);
    // The tag of each entry ("sto1", "hid2", ...; "" for other kinds).
    static std::vector<str> CellTags(const std::vector<str>& scripts);
    // The entry under a screen point, or -1 outside the entries.
    static int EntryAt(const TPoint& point, int entries);

private:
    TTextGraphic* text_ = nullptr;
};
