// A picture goes to the renderer once while it is held, however often it is
// drawn: the upload count the frame benchmark and the driver report.
#include "RenderTestSupport.h"

#include "framework/render/RenderDevice.h"
#include "framework/render/Texture.h"

#include <vector>

using render_test::HeadlessTest;

namespace {
class UploadCountTest : public HeadlessTest {};
}  // namespace

TEST_F(UploadCountTest, APictureDrawnEveryFrameIsUploadedOnce) {
    const std::vector<unsigned char> rgba(8 * 8 * 4, 200);
    const unsigned long before = RenderDevice::Uploads();
    TTextureRef picture = TTexture::CreateFromPixels("dot", 8, 8, rgba.data());
    TDisplay* display = TDisplay::GetInstance();
    for (int frame = 0; frame < 3; ++frame) {
        display->BeginFrame();
        picture->DrawSprite(20, 20);
        picture->DrawSprite(40, 40, 0.5f, 2, 1);
        display->Present();
    }
    EXPECT_EQ(RenderDevice::Uploads() - before, 1u);
}
