#include "framework/render/RenderDevice.h"

namespace {
SDL_Renderer* current = nullptr;
unsigned generation = 0;
unsigned long uploads = 0;
}  // namespace

SDL_Renderer* RenderDevice::Renderer() { return current; }
unsigned RenderDevice::Generation() { return generation; }
unsigned long RenderDevice::Uploads() { return uploads; }
void RenderDevice::CountUpload() { ++uploads; }

void RenderDevice::Attach(SDL_Renderer* renderer) {
    current = renderer;
    ++generation;
}

void RenderDevice::Detach() {
    current = nullptr;
    ++generation;
}
