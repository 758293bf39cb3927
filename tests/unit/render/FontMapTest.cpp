// The font map file and the resolution of game font names to installed fonts.
#include "framework/render/FontLibrary.h"
#include "framework/render/FontMapFile.h"

#include "framework/core/DataPaths.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "BuildConfig.h"

// One small map covers several rules: the commented-out font is ignored, names are lowered to
// "arial", either kind of quote works, the family list is split at commas with the spaces trimmed,
// and &amp; is decoded.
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

// The first font lacks a family, the second a name, and the third has an unclosed quote. Parsing
// must go on to "ok" after each of them, even though the closing fontmap tag is absent too.
TEST(FontMapFile, BadEntriesAreReportedAndSkipped) {
    testing::internal::CaptureStderr();
    const FontMapContents map = FontMapFile::Parse(
        "<fontmap><font name='a'/><font family='F'/><font name='b family='F'/><font name='ok' family='F'/>",
        "fonts.xml");
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_EQ(map.fonts.size(), 1u);
    EXPECT_EQ(map.fonts[0].name, "ok");
    // With no fallback element in the text, the built-in family is used.
    EXPECT_EQ(map.fallback.families[0], "DejaVu Sans");
    // The second argument of Parse labels the messages, so that a reader can tell which file is at
    // fault.
    EXPECT_NE(messages.find("fonts.xml"), std::string::npos);
}

TEST(FontLibrary, GameFontsMapToInstalledFamilies) {
    // The game's own font map is used here, so the result also depends on the fonts installed on
    // the machine.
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
        // Only part of the path is compared, as the font folders differ between systems.
        EXPECT_NE(face.regular.find(c.fileContains), std::string::npos) << c.name << ": " << face.regular;
        // A bold face must be found for each of these fonts, so that none has to be imitated from
        // the regular one.
        EXPECT_FALSE(face.syntheticBold) << c.name;
    }
    testing::internal::CaptureStderr();
    // An unknown name still gives a usable face, the fallback, and reports the name that was asked
    // for.
    const FontFace& unknown = FontLibrary::Face("HiddenObject/UI/Font/nosuchfont.mvec");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(unknown.regular.find("DejaVuSans"), std::string::npos) << unknown.regular;
    EXPECT_NE(messages.find("nosuchfont.mvec"), std::string::npos);
}

// The French texts need these letters in every face the game draws with
// (plain and bold); a missing glyph would draw as a box.
TEST(FontLibrary, GameFontsHaveEveryFrenchLetter) {
    DataPaths::SetDataRoots({UMBRAVALE_SOURCE_DATA_DIR});
    // Unicode code points: the accented letters and the oe ligatures, then guillemets, the curly
    // apostrophe, the ellipsis, the long dash and the no-break space.
    const Uint32 letters[] = {0xe9, 0xe8, 0xea, 0xeb, 0xe0, 0xe2, 0xee, 0xef, 0xf4, 0xf9, 0xfb, 0xfc, 0xe7, 0x153,
                              0xab, 0xbb, 0xc9, 0xc8, 0xca, 0xc0, 0xc7, 0x152, 0x2019, 0x2026, 0x2014, 0xa0};
    for (const char* name : {"HiddenObject/UI/Font/arial.mvec", "HiddenObject/UI/Font/times.mvec",
                             "HiddenObject/UI/Font/OptimusPrincepsSemiBold.mvec",
                             "HiddenObject/UI/Font/storycaption.mvec"}) {
        const FontFace& face = FontLibrary::Face(name);
        // Bold may come from a font file of its own with its own set of glyphs, so each weight is
        // checked.
        for (const bool bold : {false, true}) {
            TTF_Font* font = FontLibrary::Open(face, bold, 24);
            // The test has to stop here on failure, because the glyph lookup below needs an open
            // font.
            ASSERT_NE(font, nullptr) << name;
            for (const Uint32 letter : letters)
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << name << (bold ? " bold" : "") << ": U+" << std::hex
                                                                 << letter;
        }
    }
}
