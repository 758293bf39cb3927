#pragma once
// The bench frame drawn by a plain SDL program: its own software renderer on
// an 800 x 600 surface, pictures loaded with IMG_LoadTexture, texts rendered
// once into textures, everything copied each frame. Its particles are either
// copies of the particle picture or, as a plain SDL particle renderer would
// draw them, 200 coloured quads turned at any angle in one geometry call.
#include "BenchScene.h"

#include <SDL.h>

#include <vector>

class PlainSdlFrame {
public:
    enum class EParticles { kSprites, kQuads };

    PlainSdlFrame(const BenchScene& scene, EParticles particles);
    ~PlainSdlFrame();
    PlainSdlFrame(const PlainSdlFrame&) = delete;
    PlainSdlFrame& operator=(const PlainSdlFrame&) = delete;

    void Draw(int frame);
    // The drawn picture, for checking that both programs draw alike.
    SDL_Surface* Surface() const { return surface_; }

private:
    struct Placed {
        SDL_Texture* texture;
        SDL_FRect where;
    };
    SDL_Texture* Load(const std::string& file);

    void DrawQuads(int frame);

    const BenchScene& scene_;
    EParticles particles_;
    std::vector<SDL_Vertex> quads_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> owned_;
    std::vector<SDL_Texture*> layers_;
    std::vector<Placed> objects_;
    std::vector<Placed> texts_;
    SDL_Texture* particle_;
    int particleW_ = 0, particleH_ = 0;
};
