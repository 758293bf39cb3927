/*
 * Holds the one renderer the drawing code shares, as file-level state. The generation number rises
 * on Attach and on Detach alike, so a holder of textures that compares numbers notices a renderer
 * that went away as well as a new one.
 */
#include "framework/render/RenderDevice.h"

#include <SDL.h>

namespace {
SDL_Renderer* current = nullptr;
unsigned generation = 0;
unsigned long uploads = 0;
int pictureScale = 1;
bool software = false;
}  // namespace

SDL_Renderer* RenderDevice::Renderer() { return current; }
unsigned RenderDevice::Generation() { return generation; }
bool RenderDevice::DrawsInSoftware() { return software; }
unsigned long RenderDevice::Uploads() { return uploads; }
void RenderDevice::CountUpload() { ++uploads; }

int RenderDevice::PictureScale() { return pictureScale; }
void RenderDevice::SetPictureScale(int scale) { pictureScale = scale; }

void RenderDevice::SetTarget(SDL_Texture* target) {
    if (!current) return;
    SDL_SetRenderTarget(current, target);
    // SDL starts every texture target at scale 1; the window keeps its
    // logical size.
    if (target) SDL_RenderSetScale(current, static_cast<float>(pictureScale), static_cast<float>(pictureScale));
}

void RenderDevice::Attach(SDL_Renderer* renderer) {
    current = renderer;
    SDL_RendererInfo info;
    // A null renderer or a failed query counts as not software; the flags are read only once the
    // query has filled `info`.
    software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    ++generation;
}

void RenderDevice::Detach() {
    current = nullptr;
    software = false;
    ++generation;
}
