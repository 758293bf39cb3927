#include "framework/render/RenderDevice.h"

#include <SDL.h>

namespace {
SDL_Renderer* current = nullptr;
unsigned generation = 0;
unsigned long uploads = 0;
int pictureScale = 1;
}  // namespace

SDL_Renderer* RenderDevice::Renderer() { return current; }
unsigned RenderDevice::Generation() { return generation; }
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
    ++generation;
}

void RenderDevice::Detach() {
    current = nullptr;
    ++generation;
}
