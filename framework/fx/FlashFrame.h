#pragma once
// Where and how a movie's picture shows at a moment of the movie.
#include "framework/core/Geometry.h"
#include "framework/fx/FlashMovie.h"

struct FlashPictureFrame {
    float opacity = 0;   // 0: not shown
    float scale = 1;
    TVec2 centre;
};

// `time` in ms from the movie's start. Opacity ramps up over the fade-in
// after the picture's start and down over the fade-out before its end;
// position and scale move from their start to their end values, easing in
// and out.
FlashPictureFrame FramePicture(const FlashPicture& picture, int time);
