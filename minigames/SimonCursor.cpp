/*
 * Maps each cursor choice to a picture and hot spot and hands both to the platform; with no
 * platform the call does nothing.
 */
#include "minigames/SimonCursor.h"

#include "framework/platform/Platform.h"
#include "framework/render/Texture.h"

void SetSimonCursor(SimonCursor cursor) {
    TPlatform* platform = TPlatform::GetInstance();
    if (!platform) return;
    switch (cursor) {
    case SimonCursor::Arrow:
        platform->SetCursor(TTexture::Get("HiddenObject/UI/Cursor/cursor", 0), TPoint(1, 1), true);
        break;
    case SimonCursor::ArrowFile:
        platform->SetCursor(TTexture::Get("HiddenObject/UI/Cursor/cursor.png", 0), TPoint(12, 2), true);
        break;
    case SimonCursor::Hand:
        platform->SetCursor(TTexture::Get("HiddenObject/UI/Cursor/thumb.png", 0), TPoint(12, 2), true);
        break;
    case SimonCursor::ArrowAtExit:
        platform->SetCursor(TTexture::GetSimple("HiddenObject/UI/Cursor/cursor"), TPoint(1, 1), true);
        break;
    }
}

// The names and flag are the ones SetSimonCursor passes for Arrow and Hand, so keep the two places
// in step if a picture changes.
SimonCursorPictures::SimonCursorPictures()
    : arrow_(TTexture::Get("HiddenObject/UI/Cursor/cursor", 0)), hand_(TTexture::Get("HiddenObject/UI/Cursor/thumb.png", 0)) {}
