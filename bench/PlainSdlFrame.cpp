/*
 * Renders the scene with SDL alone into a memory surface whose pixels can be read back after a
 * frame. The constructor does the loading, text rendering and placing, so Draw only copies
 * finished textures and works out particle positions. Load and the text loop record their textures
 * in one owning list, while the other lists merely borrow them. The scene is kept by reference and
 * must outlive the object.
 */
#include "PlainSdlFrame.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// Pictures centred on a point land on whole pixels, rounded as a careful
// program would (and as the framework does).
float wholePixel(float x) { return std::floor(x + 0.5f); }
}  // namespace

PlainSdlFrame::PlainSdlFrame(const BenchScene& scene, EParticles particles)
    : scene_(scene), particles_(particles) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        std::fprintf(stderr, "bench: software renderer: %s\n", SDL_GetError());
        std::exit(1);
    }
    for (const std::string& layer : scene.layers) layers_.push_back(Load(layer));
    for (const BenchSprite& object : scene.objects) {
        // Object names come without an extension, unlike the layer names above.
        SDL_Texture* texture = Load(object.picture + ".png");
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Dividing by 2.0f keeps the half pixel of odd sizes: a picture 101 wide centred on 400
        // starts at 349.5, which rounds to 350.
        objects_.push_back({texture, {wholePixel(object.x - w / 2.0f), wholePixel(object.y - h / 2.0f),
                                      static_cast<float>(w), static_cast<float>(h)}});
    }
    particle_ = Load(scene.particle + ".png");
    // The blend mode belongs to the texture, so setting it once serves both the sprite copies and
    // the quads.
    SDL_SetTextureBlendMode(particle_, SDL_BLENDMODE_ADD);
    SDL_QueryTexture(particle_, nullptr, nullptr, &particleW_, &particleH_);

    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* small = TTF_OpenFont(scene.fontFile.c_str(), 16);
    TTF_Font* large = TTF_OpenFont(scene.fontFile.c_str(), 18);
    TTF_SetFontHinting(small, TTF_HINTING_LIGHT);
    TTF_SetFontHinting(large, TTF_HINTING_LIGHT);
    for (const BenchText& text : scene.texts) {
        const bool name = text.size == 16;
        // The second colour is 0.1, 0.1, 0.2 scaled to 255 and rounded, matching the framework's
        // score text.
        const SDL_Color colour = name ? SDL_Color{255, 255, 0, 255} : SDL_Color{26, 26, 51, 255};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(name ? small : large, text.text.c_str(), colour);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
        owned_.push_back(texture);
        texts_.push_back({texture, {static_cast<float>(text.x), static_cast<float>(text.y),
                                    static_cast<float>(glyphs->w), static_cast<float>(glyphs->h)}});
        // The texture has its own copy of the pixels, but the size had to be read before this.
        SDL_FreeSurface(glyphs);
    }
    TTF_CloseFont(small);
    TTF_CloseFont(large);
}

PlainSdlFrame::~PlainSdlFrame() {
    // Textures go before their renderer, which would otherwise free them first and leave these
    // pointers dangling; the surface goes last because the renderer draws into it.
    for (SDL_Texture* texture : owned_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

// Ends the process when a picture can't be loaded, so callers use the result without checking it.
SDL_Texture* PlainSdlFrame::Load(const std::string& file) {
    SDL_Texture* texture = IMG_LoadTexture(renderer_, (scene_.folder / file).string().c_str());
    if (!texture) {
        std::fprintf(stderr, "bench: %s: %s\n", file.c_str(), SDL_GetError());
        std::exit(1);
    }
    owned_.push_back(texture);
    return texture;
}

void PlainSdlFrame::Draw(int frame) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // With no target rectangle a layer is stretched over the whole surface.
    for (SDL_Texture* layer : layers_) SDL_RenderCopy(renderer_, layer, nullptr, nullptr);
    for (const Placed& object : objects_) SDL_RenderCopyF(renderer_, object.texture, nullptr, &object.where);
    for (const Placed& text : texts_) SDL_RenderCopyF(renderer_, text.texture, nullptr, &text.where);
    if (particles_ == EParticles::kQuads) {
        DrawQuads(frame);
    } else {
        for (int i = 0; i < scene_.particleCount; ++i) {
            float x, y;
            scene_.ParticleAt(i, frame, x, y);
            const SDL_FRect where = {wholePixel(x - particleW_ / 2.0f), wholePixel(y - particleH_ / 2.0f),
                                     static_cast<float>(particleW_), static_cast<float>(particleH_)};
            SDL_RenderCopyF(renderer_, particle_, nullptr, &where);
        }
    }
    // SDL may queue drawing commands; flushing runs them, so the surface holds the complete frame
    // and the timing includes the work.
    SDL_RenderFlush(renderer_);
}

void PlainSdlFrame::DrawQuads(int frame) {
    // Clearing keeps the capacity, so later frames refill the same memory.
    quads_.clear();
    for (int i = 0; i < scene_.particleCount; ++i) {
        float x, y;
        scene_.ParticleAt(i, frame, x, y);
        // Turned at any angle, as the effect's particles are.
        const float turn = static_cast<float>(i) * 0.63f + static_cast<float>(frame) * 0.02f;
        // Half a side, 8 pixels long, turned by the angle. With no turn it is (8, 0), and the
        // corners lie 8 pixels from the centre on both axes.
        const float ax = std::cos(turn) * 8, ay = std::sin(turn) * 8;
        // Spreads alpha between 56 and 255: particle 3 gives 291 % 200 = 91, so 164.
        const Uint8 alpha = static_cast<Uint8>(255 - (i * 97) % 200);
        const SDL_Color colour = {255, 220, 150, alpha};
        const SDL_Vertex corner[4] = {{{x - ax + ay, y - ay - ax}, colour, {0, 0}},
                                      {{x + ax + ay, y + ay - ax}, colour, {1, 0}},
                                      {{x + ax - ay, y + ay + ax}, colour, {1, 1}},
                                      {{x - ax - ay, y - ay + ax}, colour, {0, 1}}};
        // Two triangles sharing the diagonal from corner 0 to corner 2, six vertices a quad.
        for (int k : {0, 1, 2, 0, 2, 3}) quads_.push_back(corner[k]);
    }
    // Without an index list SDL takes the vertices three at a time.
    SDL_RenderGeometry(renderer_, particle_, quads_.data(), static_cast<int>(quads_.size()), nullptr, 0);
}
