#pragma once
// Finds the installed font files for the game's font names (through the font
// map and fontconfig) and keeps the opened SDL_ttf fonts by file and size.
#include "framework/core/Str.h"

#include <string>

typedef struct _TTF_Font TTF_Font;

struct FontFace {
    std::string regular;         // font file
    std::string bold;            // font file for <b>; the regular one when synthetic
    bool syntheticBold = false;  // no bold face installed: embolden the regular one
};

namespace FontLibrary {
// The faces for a game font name such as "HiddenObject/UI/Font/arial.mvec";
// resolved once per name. Names the map lacks, and fonts not installed, get
// the fallback font with one line on stderr.
const FontFace& Face(const str& name);
// The font at a point size; null (with a line on stderr) when it cannot be
// opened.
TTF_Font* Open(const FontFace& face, bool bold, int size);
}  // namespace FontLibrary
