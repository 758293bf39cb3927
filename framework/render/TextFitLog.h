#pragma once
// What the text graphics drew in the last presented frame, line by line: the
// width of each line as its pictures cover it, against the width of the box
// it was set in. Tests ask it for lines wider than their box, and for lines
// whose text did not come from the string tables.
#include <string>
#include <vector>

struct TextFit {
    std::string text;  // the line's own text
    int width = 0;     // pixels its pictures cover
    int box = 0;       // the width it was wrapped to and placed in (0: none)
};

class TextFitLog {
public:
    static void Record(TextFit fit);
    // Called once the frame is presented: its records become the last frame's.
    static void FramePresented();
    static const std::vector<TextFit>& LastFrame();
};
