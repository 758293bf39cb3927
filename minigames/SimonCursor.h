#pragma once
// The mouse cursors of the Simon screen: the brass arrow, and the pointing
// hand while the player repeats the sequence.
#include "framework/render/Texture.h"

enum class SimonCursor {
    Arrow,       // the arrow, tip at (1, 1)
    ArrowFile,   // the same picture named by its file, set with the hand's hot spot
    Hand,        // the pointing hand, fingertip at (12, 2)
    ArrowAtExit  // the arrow as the screen leaves it
};

void SetSimonCursor(SimonCursor cursor);

// The cursors' pictures, held while the Simon screen is open: a change of
// cursor then finds them made instead of decoding and uploading one again.
class SimonCursorPictures {
public:
    SimonCursorPictures();

private:
    TTextureRef arrow_, hand_;
};
