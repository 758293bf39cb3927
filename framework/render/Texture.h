#pragma once
// A picture loaded from the data folder. Handles are shared; each file is
// loaded once and kept while a handle to it exists.
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

#include <boost/shared_ptr.hpp>

class TTexture;
typedef boost::shared_ptr<TTexture> TTextureRef;

class TTexture {
public:
    // Loads (or finds already loaded) the picture. The name may omit its
    // extension (.png, then .jpg, then .svg are tried). A missing or broken
    // picture gives an empty texture (never a null handle: size 0, draws
    // nothing) and one line on stderr naming it. At picture scale 2 the
    // twin "NAME@2x.EXT" is loaded instead when it is exactly twice the size
    // (see PictureTwin); held pictures follow a change of scale in place.
    // `flags` is reserved (0).
    static TTextureRef Get(const str& name, int flags = 0);
    // Starts decoding the picture on the picture thread, so that a later Get
    // only makes its renderer copy. Nothing when it is loaded or missing.
    static void Prefetch(const str& name);
    // Forgets a Prefetch whose Get is not coming after all.
    static void CancelPrefetch(const str& name);
    // Whether Get would find a picture file of that name.
    static bool Exists(const str& name);
    // The same for pictures used as they are (cursors, masks).
    static TTextureRef GetSimple(const str& name);
    // A picture made in memory: `rgba` holds width x height pixels of four
    // bytes (red, green, blue, alpha), row by row, one per logical pixel at
    // every picture scale. Not shared through the cache.
    static TTextureRef CreateFromPixels(const str& name, int width, int height, const unsigned char* rgba);

    virtual ~TTexture();

    // Size of the picture in logical pixels (a twin has twice as many).
    int GetWidth() const;
    int GetHeight() const;
    // True for the texture of a missing picture.
    bool IsEmpty() const;
    // Sides of the picture's texture surface: the smallest powers of two that
    // hold it. Texture coordinates 0-1 of drawn vertices span this surface, so
    // the picture itself covers 0 to width / surface width.
    int GetSurfaceWidth() const;
    int GetSurfaceHeight() const;
    // Opacity 0-255 of the logical pixel at (x, y) of the picture (a twin's
    // pixels covering it, averaged); 0 outside it.
    int GetAlphaAt(int x, int y) const;
    // True when the picture looks the same turned any way about its centre
    // (a round glow), so that it may be drawn upright instead of turned.
    bool LooksRound() const;
    const str& GetName() const;

    // Draws the picture centred at (x, y), with opacity 0-1, uniform scale,
    // rotation in radians about the centre. `flags` is reserved (0).
    void DrawSprite(float x, float y, float opacity = 1, float scale = 1, float rotation = 0,
                    int flags = 0);

    struct Impl;
    Impl* GetImpl() const { return impl_; }

protected:
    explicit TTexture(Impl* impl);

private:
    Impl* impl_;
};
