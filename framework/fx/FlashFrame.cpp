/*
 * Computes a picture's opacity, scale and centre from the movie time; outside its start and end
 * the opacity stays 0.
 */
#include "framework/fx/FlashFrame.h"

#include <algorithm>

FlashPictureFrame FramePicture(const FlashPicture& picture, int time) {
    FlashPictureFrame frame;
    frame.centre = picture.from;
    frame.scale = picture.scale;
    if (time < picture.start || time > picture.end) return frame;

    float fade = 1;
    if (picture.fadeIn > 0 && time < picture.start + picture.fadeIn) {
        fade = static_cast<float>(time - picture.start) / picture.fadeIn;
    }
    if (picture.fadeOut > 0 && time > picture.end - picture.fadeOut) {
        // Where the fades overlap, the lower value wins.
        fade = std::min(fade, static_cast<float>(picture.end - time) / picture.fadeOut);
    }
    frame.opacity = std::clamp(fade, 0.0f, 1.0f) * picture.opacity;

    // FlashMovie::Load keeps end above start, so this cannot divide by zero. Easing turns t = 0.25
    // into 0.0625 * 2.5 = 0.156.
    const float t = static_cast<float>(time - picture.start) / static_cast<float>(picture.end - picture.start);
    const float eased = t * t * (3 - 2 * t);
    frame.scale = picture.scale + (picture.zoom - picture.scale) * eased;
    frame.centre = picture.from + (picture.to - picture.from) * eased;
    return frame;
}
