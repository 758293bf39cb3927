#pragma once
// A page transition that wipes the leaving picture off from left to right
// over the picture being revealed, with a soft edge a tenth of the screen
// wide drawn as a strip whose alpha rises from 0 to 1. The caption lettered
// on the pages is not wiped (half of each caption would run into the other
// as one line): it fades out to the dark band and the new one fades in.
#include "framework/render/Vertex.h"
#include "screens/FrameSequence.h"

#include <vector>

class AlphaSwipe : public FrameSequence {
public:
    // A vertical band of a full-screen picture: left and right edges as
    // fractions of the screen width, and the alpha at each edge.
    // The top and bottom edges, fractions of the screen height, default to
    // the whole height.
    struct Strip {
        float x0, x1, a0, a1;
        float y0 = 0, y1 = 1;
        bool operator==(const Strip& o) const {
            return x0 == o.x0 && x1 == o.x1 && a0 == o.a0 && a1 == o.a1 && y0 == o.y0 && y1 == o.y1;
        }
    };
    // The opacities of the leaving page's caption and of the arriving one's
    // at some progress of the transition.
    struct CaptionFade {
        float leaving, arriving;
    };

    void Draw() override;

    // How far the running transition is, 0 to 1; 0 when none runs.
    float Progress() const;

    // The bands of the leaving picture at transition progress `p` (0 to 1):
    // the soft edge and the opaque rest right of it; none while `p` is within
    // the first tenth, when the picture is still drawn whole.
    static std::vector<Strip> LeavingStrips(float p);
    // The leaving caption fades out over the first half, the new one in over
    // the second: the two are never seen at once.
    static CaptionFade CaptionFadeAt(float p);
    // The four corners of a strip of a picture `width` x `height` held in a
    // texture surface `surfaceWidth` x `surfaceHeight`, in fan order.
    static void StripCorners(const Strip& strip, int width, int height, int surfaceWidth, int surfaceHeight,
                             TTransformedLitVert corners[4]);

private:
    static void DrawStrip(const TTextureRef& picture, const Strip& strip);
};
