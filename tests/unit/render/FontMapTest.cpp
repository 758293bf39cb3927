// The font map file and the resolution of game font names to installed fonts.
#include "framework/render/FontLibrary.h"
#include "framework/render/FontMapFile.h"

#include "framework/core/DataPaths.h"

#include <gtest/gtest.h>

#include "BuildConfig.h"

TEST(FontMapFile, ReadsFontsAndFallback) {
    const FontMapContents map = FontMapFile::Parse(
        "<?xml version='1.0'?><!-- <font name='commented' family='x'/> -->"
        "<fontmap><fallback family='Fall Back' style='Book'/>"
        "<font name='Arial' family=\"Liberation Sans, Other &amp; Co\" style='Regular' bold='Bold'/></fontmap>",
        "test");
    ASSERT_EQ(map.fonts.size(), 1u);
    EXPECT_EQ(map.fonts[0].name, "arial");
    ASSERT_EQ(map.fonts[0].families.size(), 2u);
    EXPECT_EQ(map.fonts[0].families[1], "Other & Co");
    EXPECT_EQ(map.fonts[0].boldStyle, "Bold");
    EXPECT_EQ(map.fallback.families[0], "Fall Back");
}

TEST(FontMapFile, BadEntriesAreReportedAndSkipped) {
    testing::internal::CaptureStderr();
    const FontMapContents map = FontMapFile::Parse(
        "<fontmap><font name='a'/><font family='F'/><font name='b family='F'/><font name='ok' family='F'/>",
        "fonts.xml");
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_EQ(map.fonts.size(), 1u);
    EXPECT_EQ(map.fonts[0].name, "ok");
    EXPECT_EQ(map.fallback.families[0], "DejaVu Sans");
    EXPECT_NE(messages.find("fonts.xml"), std::string::npos);
}

TEST(FontLibrary, GameFontsMapToInstalledFamilies) {
    DataPaths::SetDataRoots({UMBRAVALE_SOURCE_DATA_DIR});
    struct Case {
        const char* name;
        const char* fileContains;
    };
    const Case cases[] = {
        {"HiddenObject/UI/Font/arial.mvec", "LiberationSans-Regular"},
        {"HiddenObject/UI/Font/times.mvec", "LiberationSerif-Regular"},
        {"HiddenObject/UI/Font/OptimusPrincepsSemiBold.mvec", "LinLibertine_RZ"},
        {"HiddenObject/UI/Font/storycaption.mvec", "LinLibertine_RI"},
    };
    for (const Case& c : cases) {
        const FontFace& face = FontLibrary::Face(c.name);
        EXPECT_NE(face.regular.find(c.fileContains), std::string::npos) << c.name << ": " << face.regular;
        EXPECT_FALSE(face.syntheticBold) << c.name;
    }
    testing::internal::CaptureStderr();
    const FontFace& unknown = FontLibrary::Face("HiddenObject/UI/Font/nosuchfont.mvec");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(unknown.regular.find("DejaVuSans"), std::string::npos) << unknown.regular;
    EXPECT_NE(messages.find("nosuchfont.mvec"), std::string::npos);
}
