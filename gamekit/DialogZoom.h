#pragma once
// The growing half of a dialog's opening effect: the dialog itself (frame,
// text and buttons, drawn once into a picture before it opens) scaled up
// about the frame's centre, so its text zooms in with the frame instead of
// appearing when it is full size. The effect starts wherever its clock is
// started, so the picture is made when the growth is first drawn. Without a display, or when the script is
// broken, the bare frame picture grows instead.
#include "gamekit/PopupClock.h"
#include "framework/core/Str.h"
#include "framework/render/OffscreenPicture.h"
#include "framework/render/Texture.h"

class DialogZoom {
public:
    explicit DialogZoom(const str& script) : script_(script) {}
    void SetScript(const str& script) { script_ = script; }
    // The dialog growing (drawn into the picture on the first frame of each
    // effect), then `frame` shrinking under the open dialog.
    void Draw(const PopupClock& clock, const TTextureRef& frame);

private:
    str script_;
    TOffscreenPicture dialog_;
    bool prepared_ = false;
};
