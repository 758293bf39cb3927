#pragma once
// The captions of a story's pages, drawn by the game on the dark band every
// page keeps painted above its buttons. A page's text is the string-table
// entry StoryFile::CaptionId names, so each language has its own. It is
// fitted to the band as long object names are, a size smaller as often as it
// takes: on one line if it fits down to a size, else on two even lines. A page without an entry
// shows no caption (said once on stderr).
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

#include <vector>

class TTextGraphic;

class StoryCaptions {
public:
    // The band the captions are centred in, in screen pixels.
    static const TRect kBand;
    static constexpr int kLargestSize = 22;
    static constexpr int kSmallestOneLineSize = 18;
    static constexpr int kSmallestSize = 14;

    // The captions of pages 1 to `count` of the story folder `prefix`.
    StoryCaptions(const str& prefix, int count);
    ~StoryCaptions();
    StoryCaptions(const StoryCaptions&) = delete;
    StoryCaptions& operator=(const StoryCaptions&) = delete;

    // The caption of a page (counted from 0) and its fitted size; "" and 0
    // for a page without one.
    str Text(int page) const;
    int Size(int page) const;
    // Draws a page's caption at `alpha` opacity; nothing for a page without
    // one or outside the story.
    void Draw(int page, float alpha) const;

private:
    struct Caption {
        str text;
        int size = 0;
        TTextGraphic* graphic = nullptr;
        int width = 0;  // the width its lines were wrapped to
        int top = 0;  // where the text's box starts, to centre its lines in the band
    };
    static Caption Fit(const str& text);
    static TTextGraphic* Make(const str& text, int width, int size);
    const Caption* At(int page) const;

    std::vector<Caption> captions_;
};
