#pragma once
// Immediate 2D drawing on the logical 800 x 600 screen.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/render/Texture.h"
#include "framework/render/Vertex.h"

#include <vector>

// One upright copy of a whole picture into a rectangle of the screen, its
// colour multiplying the picture.
struct TPictureCopy {
    float left, top, width, height;
    TColor color;
};

class TRenderer {
public:
    enum EBlend { kBlendNormal = 0, kBlendAdditive = 2 };
    enum EDraw { kDrawTriangleList = 4, kDrawTriangleFan = 6 };
    enum EMapMode { kMapClamp = 0, kMapRepeat = 1 };

    static TRenderer* GetInstance();

    // Begin2d returns false when 2D drawing was already begun (nested
    // calls are allowed; only the outermost End2d ends it).
    bool Begin2d();
    void End2d();
    // Called by the display at the start of every frame: 2D nesting starts
    // over, so callers that end 2D drawing only when their Begin2d returned
    // true, and callers that always pair the two, both stay balanced.
    void StartFrame();

    void FillRect(const TRect& rect, const TColor& color, TTextureRef texture = TTextureRef());
    void SetBlendMode(int mode);
    int GetBlendMode() const;
    void SetTexture(TTextureRef texture);
    void SetTextureMapMode(int u, int v);
    // Draws `verts` with the current texture and blend mode; `type` is
    // kDrawTriangleFan (6) or kDrawTriangleList (4).
    void DrawVertices(int type, const TVertexSet& verts);
    // Draws the current texture as `copies` with the current blend mode, each
    // placed on whole pixels.
    void DrawCopies(const std::vector<TPictureCopy>& copies);
    // True when the frame is drawn by the CPU, where a rectangle copy costs
    // far less than the textured triangles of the same area.
    bool DrawsInSoftware() const;

    // Named renderer options; unknown ones are kept and ignored.
    void SetOption(const str& key, const str& value);
    str GetOption(const str& key) const;
    // Flips the on-screen frame-rate display; returns true when it is now off
    // (the state the game keeps).
    bool ToggleHUD();
    bool IsHUDShown() const;
};
