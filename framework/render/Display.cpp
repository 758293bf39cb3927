/*
 * Keeps the display in one static state shared by TDisplay and the helpers here. Open makes a
 * renderer, on a window or a memory surface, and two target textures. BeginFrame points drawing at
 * one of them; Present copies it to the window, if there is one, and swaps the two, so that the
 * other holds the last frame for screenshots and pixel reads. FollowOutput rebuilds both textures
 * when the window's output asks for another scale. Open begins with Close, and its failed steps
 * end in Close, so no half-built display stays behind.
 */
#include "framework/render/Display.h"

#include "framework/core/Warning.h"
#include "framework/render/DirectRendering.h"
#include "framework/render/FramePrefixCache.h"
#include "framework/render/TextFitLog.h"
#include "framework/render/FrameTimeHud.h"
#include "framework/render/FullscreenCheck.h"
#include "framework/render/PictureDecodeQueue.h"
#include "framework/render/PictureScale.h"
#include "framework/render/RenderDevice.h"
#include "framework/render/Renderer.h"
#include "framework/render/TextureImpl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace {
struct DisplayState {
    SDL_Window* window = nullptr;
    SDL_Surface* memory = nullptr;  // headless: the software renderer's surface
    SDL_Renderer* renderer = nullptr;
    // Frames are drawn into one texture (the logical size times the picture
    // scale) while the other holds the frame presented last, so that
    // screenshots need no copy per frame.
    SDL_Texture* frames[2] = {nullptr, nullptr};
    // Index of the frame being drawn. The other one, 1 - drawing, holds a presented picture only
    // once presentedAny is set.
    int drawing = 0;
    bool presentedAny = false;
    bool headless = false;
    bool fullscreen = false;
    int width = 800, height = 600;
    int scale = 1;          // output pixels per logical pixel
    int fixedScale = 0;     // the scale asked for, or 0: a window follows its output, headless draws at 1
    str title = "Umbravale";
    SDL_Cursor* cursor = nullptr;
    TTextureRef cursorPicture;
    TPoint cursorHotSpot;
    bool cursorShown = false;
    // The presented frame read back as RGBA bytes, on demand.
    std::vector<Uint8> readBack;
    // Cleared by Present, by new frame textures and by Close, so several pixel reads of one frame
    // share a single read from the renderer.
    bool readBackValid = false;
    FrameTimeHud hud;
    FullscreenCheck fullscreenCheck;
};

DisplayState& state() {
    static DisplayState value;
    return value;
}

bool fail(const char* what) {
    // The message is built before Close, whose own SDL calls could replace the error text.
    Warn(str::format("display: %s: %s", what, SDL_GetError()));
    TDisplay::GetInstance()->Close();
    return false;
}

void applyCursor() {
    DisplayState& s = state();
    if (!s.window) return;
    // The old cursor is kept until another has been set, since it may be the one in use.
    SDL_Cursor* previous = s.cursor;
    s.cursor = nullptr;
    const TTexture::Impl* impl = s.cursorPicture ? s.cursorPicture->GetImpl() : nullptr;
    SDL_Surface* picture = impl && s.cursorShown ? impl->Pixels() : nullptr;
    if (picture) {
        // The picture's own pixels: a twin loaded at scale 2 gives the sharp cursor.
        s.cursor = SDL_CreateColorCursor(picture, s.cursorHotSpot.x * impl->density, s.cursorHotSpot.y * impl->density);
        if (!s.cursor) Warn(str::format("display: cursor %s: %s", s.cursorPicture->GetName().c_str(), SDL_GetError()));
        SDL_FreeSurface(picture);
    }
    SDL_SetCursor(s.cursor ? s.cursor : SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
    if (previous) SDL_FreeCursor(previous);
}

bool readPresentedFrame() {
    DisplayState& s = state();
    if (s.readBackValid) return true;
    if (!s.renderer || !s.presentedAny) return false;
    SDL_Texture* current = SDL_GetRenderTarget(s.renderer);
    // SDL reads from the current target, so the presented frame becomes the target for the read;
    // the earlier target is put back whether or not the read worked.
    RenderDevice::SetTarget(s.frames[1 - s.drawing]);
    const int w = s.width * s.scale, h = s.height * s.scale;
    // Four bytes per pixel: 800 x 600 at scale 2 takes 1600 * 1200 * 4 = 7,680,000 bytes.
    s.readBack.resize(static_cast<size_t>(w) * h * 4);
    const int result = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s.readBack.data(), w * 4);
    RenderDevice::SetTarget(current);
    if (result != 0) {
        Warn(str("display: reading the frame: ") + SDL_GetError());
        return false;
    }
    s.readBackValid = true;
    return true;
}

void destroyFrames() {
    DisplayState& s = state();
    for (SDL_Texture*& frame : s.frames) {
        if (frame) SDL_DestroyTexture(frame);
        frame = nullptr;
    }
}

bool createFrames() {
    DisplayState& s = state();
    for (SDL_Texture*& frame : s.frames) {
        frame = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.width * s.scale,
                                  s.height * s.scale);
        if (!frame) return false;
        SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);  // smooth when the window scales it
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    }
    // New textures hold no presented picture, so screenshots fail after a scale change until the
    // next Present.
    s.drawing = 0;
    s.presentedAny = false;
    s.readBackValid = false;
    return true;
}

// Pictures held now are remade at the display's scale, in place; text makes
// its pictures again when next drawn.
void followScale() {
    DisplayState& s = state();
    // Reopening at the same scale ends here and keeps the held pictures as they are.
    if (RenderDevice::PictureScale() == s.scale) return;
    FramePrefixCache::Get().Flush();
    FramePrefixCache::Get().DropStored();
    // Pictures decoded ahead for the old scale are decoded again when taken.
    PictureDecodeQueue::Get().Stop();
    // The new scale has to be in place before the reload, which remakes the pictures for it.
    RenderDevice::SetPictureScale(s.scale);
    TTexture::Impl::ReloadLive();
}

int outputScale() {
    DisplayState& s = state();
    // A fixed scale wins over the window's size, and the headless case must return before SDL is
    // asked about a window that doesn't exist.
    if (s.fixedScale) return s.fixedScale;
    if (s.headless) return 1;
    // The renderer's own output size would be that of the frame it draws into.
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(s.window, &w, &h);
    return PictureScale::ForOutput(w, h, s.width, s.height);
}
}  // namespace

TDisplay* TDisplay::GetInstance() {
    static TDisplay instance;
    return &instance;
}

bool TDisplay::Open(int width, int height, bool fullscreen, bool headless, int pictureScale) {
    Close();
    DisplayState& s = state();
    s.width = width > 0 ? width : 800;
    s.height = height > 0 ? height : 600;
    s.headless = headless;
    // A value other than 1 or PictureScale::kMax counts as 0, that is, as no fixed scale.
    s.fixedScale = pictureScale == PictureScale::kMax || pictureScale == 1 ? pictureScale : 0;
    s.fullscreen = fullscreen;
    if (headless) {
        const int scale = outputScale();
        s.memory = SDL_CreateRGBSurfaceWithFormat(0, s.width * scale, s.height * scale, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (!s.memory) return fail("creating the memory surface");
        s.renderer = SDL_CreateSoftwareRenderer(s.memory);
        if (!s.renderer) return fail("creating the software renderer");
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("starting video");
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                    s.height, flags);
        if (!s.window) return fail("creating the window");
        // A quarter of the logical size: 200 x 150 for 800 x 600.
        SDL_SetWindowMinimumSize(s.window, s.width / 4, s.height / 4);
        if (WindowSystemRendersDirectly(s.window)) {
            s.renderer = SDL_CreateRenderer(
                s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        } else {
            // Without it SDL would show even the software renderer's picture
            // through an OpenGL texture.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        // Reached without a renderer in two cases: direct rendering isn't offered, or SDL refused
        // the accelerated one.
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (!s.renderer) return fail("creating the renderer");
        // Scales the logical screen with its aspect kept and maps mouse
        // coordinates back to it.
        SDL_RenderSetLogicalSize(s.renderer, s.width, s.height);
        // A reopened window starts with a fresh check, which is then told the mode the window was
        // created in.
        s.fullscreenCheck = FullscreenCheck();
        s.fullscreenCheck.Requested(fullscreen, s.width, s.height);
    }
    // Worked out only now because, without a fixed scale, it depends on the pixel size of the
    // finished window. The frame textures are sized from it.
    s.scale = outputScale();
    if (!createFrames()) return fail("creating the frame buffers");
    RenderDevice::Attach(s.renderer);
    followScale();
    RenderDevice::SetTarget(s.frames[s.drawing]);
    applyCursor();
    return true;
}

bool TDisplay::FollowOutput() {
    DisplayState& s = state();
    if (!s.window || !s.renderer) return false;
    const int scale = outputScale();
    if (scale == s.scale) return false;
    FramePrefixCache::Get().Flush();
    // One of the frames is the current target, so the target is cleared before both are destroyed.
    RenderDevice::SetTarget(nullptr);
    destroyFrames();
    s.scale = scale;
    if (!createFrames()) {
        Warn(str::format("display: frame buffers at scale %d: %s", scale, SDL_GetError()));
        s.scale = 1;
        if (!createFrames()) return fail("creating the frame buffers");
    }
    followScale();
    RenderDevice::SetTarget(s.frames[s.drawing]);
    applyCursor();
    return true;
}

int TDisplay::GetPictureScale() const { return state().scale; }

// Can run on a display that was never opened or is closed already, since each handle is tested and
// then nulled. The title and the cursor choice stay in the state for the next Open, and SDL's
// video subsystem is left running.
void TDisplay::Close() {
    DisplayState& s = state();
    PictureDecodeQueue::Get().Stop();
    FramePrefixCache::Get().Forget();
    RenderDevice::Detach();
    if (s.cursor) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(s.cursor);
        s.cursor = nullptr;
    }
    if (s.renderer) {
        SDL_SetRenderTarget(s.renderer, nullptr);
        // The frames must go before the renderer: it frees its remaining textures itself, and
        // destroying them afterwards would free them twice.
        destroyFrames();
        SDL_DestroyRenderer(s.renderer);  // frees every other texture made on it
    }
    s.renderer = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    // Freed after the software renderer, which draws into this surface.
    if (s.memory) SDL_FreeSurface(s.memory);
    s.memory = nullptr;
    s.presentedAny = false;
    s.readBackValid = false;
}

bool TDisplay::IsOpen() const { return state().renderer != nullptr; }
bool TDisplay::IsHeadless() const { return state().headless; }
int TDisplay::GetWidth() const { return state().width; }
int TDisplay::GetHeight() const { return state().height; }

bool TDisplay::IsFullscreen() const {
    const DisplayState& s = state();
    // With a window the check answers from the window itself; the stored flag only serves when
    // there is none.
    if (s.window) return s.fullscreenCheck.IsFullscreen(s.window);
    return s.fullscreen;
}

bool TDisplay::SetFullscreen(bool on) {
    DisplayState& s = state();
    if (s.window) {
        // A true result ends the switch here without asking SDL for a mode change, but the new
        // mode is still recorded in both places.
        if (!on && s.fullscreenCheck.LeaveStandIn(s.window)) {
            s.fullscreenCheck.Requested(false, s.width, s.height);
            s.fullscreen = false;
            return true;
        }
        if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Warn(str::format("display: switching to %s refused: %s", on ? "full screen" : "a window", SDL_GetError()));
            return false;
        }
        s.fullscreenCheck.Requested(on, s.width, s.height);
    }
    // Headless there is no mode to refuse; the choice is only remembered.
    s.fullscreen = on;
    return true;
}

void TDisplay::SetTitle(const str& title) {
    // Kept even without a window, because Open creates its window with this title.
    state().title = title;
    if (state().window) SDL_SetWindowTitle(state().window, title.c_str());
}

void TDisplay::SetVSync(bool on) {
    // The choice isn't stored: after a reopen the flags in Open decide again.
    if (state().window && state().renderer) SDL_RenderSetVSync(state().renderer, on ? 1 : 0);
}

str TDisplay::DescribeRenderer() const {
    SDL_RendererInfo info;
    // A failed query gives "none" as well, just like a closed display.
    if (!state().renderer || SDL_GetRendererInfo(state().renderer, &info) != 0) return "none";
    str description = str(info.name) + ((info.flags & SDL_RENDERER_ACCELERATED) ? " accelerated" : " software");
    if (info.flags & SDL_RENDERER_PRESENTVSYNC) description += " vsync";
    return description;
}

void TDisplay::SetCursor(TTextureRef texture, const TPoint& hotSpot, bool show) {
    DisplayState& s = state();
    // Stored before applyCursor looks for a window, so a cursor chosen while the display is closed
    // appears at the next Open. FollowOutput applies it again after a scale change.
    s.cursorPicture = texture;
    s.cursorHotSpot = hotSpot;
    s.cursorShown = show;
    applyCursor();
}

void TDisplay::BeginFrame() {
    DisplayState& s = state();
    if (!s.renderer) return;
    RenderDevice::SetTarget(s.frames[s.drawing]);
    // Cleared by the frame-start cache, unless its first picture covers it.
    FramePrefixCache::Get().BeginFrame(s.frames[s.drawing], s.width, s.height);
    TRenderer::GetInstance()->StartFrame();
}

void TDisplay::Present() {
    DisplayState& s = state();
    if (!s.renderer) return;
    FramePrefixCache::Get().Flush();
    // Called even while the HUD is hidden, so it is told of every presented frame.
    s.hud.FramePresented();
    // Drawn while the frame is still the target, so the HUD appears in screenshots too.
    if (TRenderer::GetInstance()->IsHUDShown()) s.hud.Draw();
    if (s.window) {
        RenderDevice::SetTarget(nullptr);
        // Black fills the bars beside the picture when the aspects differ: a 1000 x 600 output
        // showing 800 x 600 leaves 100 pixels on each side.
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
        SDL_RenderCopy(s.renderer, s.frames[s.drawing], nullptr, nullptr);
        SDL_RenderPresent(s.renderer);
        s.fullscreenCheck.Follow(s.window);
    }
    TextFitLog::FramePresented();
    // After the first Present this goes from 0 to 1, so 1 - drawing names frame 0, the one just
    // finished.
    s.drawing = 1 - s.drawing;
    s.presentedAny = true;
    s.readBackValid = false;
    // Anything drawn before the next BeginFrame then lands in the new frame and leaves the
    // presented one intact.
    RenderDevice::SetTarget(s.frames[s.drawing]);
}

bool TDisplay::SaveScreenshot(const str& path) const {
    if (!readPresentedFrame()) {
        Warn("display: no frame to save as " + path);
        return false;
    }
    DisplayState& s = state();
    const int w = s.width * s.scale, h = s.height * s.scale;
    // The surface borrows the bytes of readBack, so freeing it leaves them in place for later
    // reads.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(s.readBack.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return false;
    const bool saved = IMG_SavePNG(picture, path.c_str()) == 0;
    if (!saved) Warn(str::format("display: writing %s: %s", path.c_str(), SDL_GetError()));
    SDL_FreeSurface(picture);
    return saved;
}

std::array<uint8_t, 4> TDisplay::GetPixel(int x, int y) const {
    const DisplayState& s = state();
    // The bounds are tested first, so a point outside costs no read of the frame. It gives four
    // zeros, as does a display with no presented frame.
    if (x < 0 || y < 0 || x >= s.width || y >= s.height || !readPresentedFrame()) return {0, 0, 0, 0};
    // The top-left output pixel of the logical one.
    const size_t row = static_cast<size_t>(y) * s.scale, column = static_cast<size_t>(x) * s.scale;
    // At width 800 and scale 2, (3, 1) means row 2 and column 6, so the byte offset is (2 * 800 *
    // 2 + 6) * 4 = 12824.
    const Uint8* p = &s.readBack[(row * s.width * s.scale + column) * 4];
    return {p[0], p[1], p[2], p[3]};
}
