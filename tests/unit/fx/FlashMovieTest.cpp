/*
 * Checks how a movie description is found, read into a FlashMovie and turned into the state of a
 * picture at a given time. Load gives no movie if the description is unusable, and reports faults
 * on stderr. FramePicture needs only the picture and a time, so single moments can be tested
 * without a clock.
 */
#include "EffectFixture.h"

#include "framework/fx/FlashFrame.h"
#include "framework/fx/FlashMovie.h"

#include <string>

namespace {
class FlashMovieTest : public ::testing::Test {
protected:
    // Adds the audio fixtures as a second root, as some descriptions take their length from a
    // sound.
    void SetUp() override {
        const std::filesystem::path fixtures(UMBRAVALE_TEST_FIXTURES_DIR);
        DataPaths::SetDataRoots({fixtures / "fx", fixtures / "audio"});
    }
};
}  // namespace

TEST_F(FlashMovieTest, DescriptionLiesBesideTheMovie) {
    EXPECT_EQ(FlashMovie::DescriptionFile("Splash/tavosplash.swf"), "Splash/tavosplash.xml");
    // The dot belongs to the folder name, so it is not taken for an extension and .xml is appended
    // to the file name.
    EXPECT_EQ(FlashMovie::DescriptionFile("Splash.v2/logo"), "Splash.v2/logo.xml");
}

TEST_F(FlashMovieTest, ReadsTimelineAndEndCountedFromTheMovieEnd) {
    const auto movie = FlashMovie::Load("Movies/timed.xml");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->duration, 1000u);
    ASSERT_TRUE(movie->background);
    EXPECT_NEAR(movie->background->b, 0x30 / 255.0, 1e-6);
    ASSERT_EQ(movie->pictures.size(), 1u);
    EXPECT_EQ(movie->pictures[0].start, 100);
    // The end is counted back from the movie's end: 100 before the duration of 1000 gives 900.
    EXPECT_EQ(movie->pictures[0].end, 900);
}

TEST_F(FlashMovieTest, LengthFromASoundFallsBackToTheDuration) {
    EXPECT_EQ(FlashMovie::Load("Movies/soundlength.xml")->duration, 1500u);
    // With no sound to measure, the duration in the description is used.
    EXPECT_EQ(FlashMovie::Load("Movies/nosound.xml")->duration, 4000u);
}

TEST_F(FlashMovieTest, PictureFadesMovesAndZoomsOverItsTime) {
    const auto movie = FlashMovie::Load("Movies/timed.xml");
    ASSERT_TRUE(movie);
    const FlashPicture& picture = movie->pictures[0];
    // The picture runs from 100 to 900, with scale 1 to 2 and x 100 to 300. Movement is eased as
    // 3t² - 2t³: time 300 gives t = 200 / 800 = 0.25 and a share of 0.15625, so scale is 1.15625
    // and x is 100 + 200 * 0.15625 = 131.25. Opacity is linear, rising over the first 200 and
    // falling over the last 100.
    struct Case { int time; float opacity; float scale; float x; };
    const Case cases[] = {
        {0, 0, 1, 100},          // not started
        {100, 0, 1, 100},        // fading in
        {200, 0.5f, 1.04297f, 108.594f},   // eased: 1/8 of the way gives 0.043
        {300, 1, 1.15625f, 131.25f},
        {500, 1, 1.5f, 200},     // half way
        {850, 0.5f, 1.98877f, 297.754f},   // fading out
        {900, 0, 2, 300},
        {950, 0, 1, 100},        // over
    };
    for (const Case& c : cases) {
        const FlashPictureFrame frame = FramePicture(picture, c.time);
        EXPECT_NEAR(frame.opacity, c.opacity, 1e-3) << c.time;
        // Scale and place are compared only where the picture is visible, and also at 900, where
        // it has faded out but has just reached its final place.
        if (frame.opacity > 0 || c.time == 900) {
            EXPECT_NEAR(frame.scale, c.scale, 1e-3) << c.time;
            EXPECT_NEAR(frame.centre.x, c.x, 1e-2) << c.time;
        }
    }
}

TEST_F(FlashMovieTest, BrokenDescriptionsAreReportedWithTheFileName) {
    struct Case { const char* file; bool usable; std::vector<const char*> words; };
    // The first four give no movie. The last has several faults, each of which must be reported,
    // and still loads.
    const Case cases[] = {
        {"Movies/absent.xml", false, {"absent.xml"}},
        {"Movies/malformed.xml", false, {"malformed.xml"}},
        {"Movies/noroot.xml", false, {"noroot.xml", "<movie>"}},
        {"Movies/noduration.xml", false, {"noduration.xml", "duration"}},
        {"Movies/faults.xml", true, {"faults.xml", "teal", "picture 1 has no file", "soon", "screen"}},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const auto movie = FlashMovie::Load(c.file);
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(movie.has_value(), c.usable) << c.file;
        for (const char* word : c.words) EXPECT_NE(messages.find(word), std::string::npos) << c.file << ": " << messages;
    }
}
