#pragma once
// The frame both programs draw, as plain data: four full-screen layers, 40
// objects of about 100 x 100 with alpha, 12 lines of text and 200 small
// additive particles, all made at start into a scratch data folder. The
// particles are either sprites at known places (both programs then draw the
// very same picture) or, through the framework, a particle effect script
// keeping about 200 particles alive, against plain SDL drawing 200 quads.
#include <filesystem>
#include <string>
#include <vector>

struct BenchSprite {
    std::string picture;  // data name without extension
    float x, y;
};

struct BenchText {
    std::string text;
    int x, y, size;
};

struct BenchScene {
    std::filesystem::path folder;
    std::vector<std::string> layers;   // data names with extension, back to front
    std::vector<BenchSprite> objects;
    std::string particle;
    std::string effect;                // effect script of about 200 particles
    std::vector<BenchText> texts;
    std::string fontFile;              // the installed font the texts use
    int particleCount = 200;

    // Particle i's centre in frame number `frame` (both programs move them
    // alike).
    void ParticleAt(int i, int frame, float& x, float& y) const;
};

// Writes the pictures into a fresh folder under the system's temporary
// folder; the scene's folder is removed by RemoveBenchScene.
BenchScene MakeBenchScene();
void RemoveBenchScene(const BenchScene& scene);
