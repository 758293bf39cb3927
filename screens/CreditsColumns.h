#pragma once
// The credits text split into the three columns of the credits screen. A
// line with a "|" is a role and a name: the text before the first "|" goes
// to the left column, the rest to the right one. Any other line goes to the
// wide centre column. The other columns get an empty line meanwhile, so the
// rows of all three stay in step. Text in square brackets is a heading,
// drawn bold in the heading colour and size.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

class CreditsColumns {
public:
    // Each column starts with one empty line.
    CreditsColumns(const str& headingColour, int headingSize);

    // Reads the file line by line; false (and nothing added) when it cannot
    // be opened.
    bool ReadFile(const str& name);
    // One line of the file without its line break.
    void AddLine(const str& line);
    void AddEmptyLines(int count);

    const str& GetLeft() const { return left_; }
    const str& GetRight() const { return right_; }
    const str& GetCentre() const { return centre_; }

    // A colour as the markup writes it: eight lowercase hex digits, red,
    // green, blue and alpha, each x 255 and truncated.
    static str ColourText(const TColor& colour);

private:
    // Trimmed of spaces and tabs, brackets turned into heading markup, and a
    // line break appended.
    str ColumnLine(const str& text) const;

    str headingOpen_;
    str left_;
    str right_;
    str centre_;
};
