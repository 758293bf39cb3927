#pragma once
// How many output pixels a logical pixel is drawn with: 1, or 2 when the
// output shows the logical screen larger than 1.25 times its size.
//
// The logical screen is shown scaled with its aspect kept, so the smaller of
// the two ratios (output to logical width, output to logical height) is the
// size a logical pixel really gets: a 1920 x 1080 full screen shows 800 x 600
// at 1.8 (letterboxed), which is drawn at 2; 1280 x 720 shows it at 1.2,
// drawn at 1.
namespace PictureScale {
constexpr int kMax = 2;
int ForOutput(int outputWidth, int outputHeight, int logicalWidth, int logicalHeight);
}  // namespace PictureScale
