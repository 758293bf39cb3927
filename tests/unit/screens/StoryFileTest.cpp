/*
 * Checks how a story folder's story.xml is read into a page count and a music path, and how
 * caption ids are formed. Files are written to a scratch data folder and read back through
 * StoryFile::Read, which answers bad input with a count of 0 and a message instead of failing.
 */
#include "screens/StoryFile.h"

#include "tests/unit/support/ScratchDataFolder.h"

#include <gtest/gtest.h>

namespace {
class StoryFileTest : public ScratchDataFolder {};
}  // namespace

TEST_F(StoryFileTest, ReadsCountAndMusic) {
    Write("Story/a/story.xml", "<Story><Count>4</Count><Music>Music/tale.ogg</Music></Story>");
    Write("Story/b/story.xml", "<Story><Count>2</Count></Story>");
    for (const char* picture : {"Story/a/1.png", "Story/a/2.png", "Story/a/3.png", "Story/a/4.png", "Story/b/1.png",
                                "Story/b/2.png"}) {
        // The pictures are empty files, so the count has to come out right without decoding them.
        Write(picture, "");
    }
    const StoryFile a = StoryFile::Read("Story/a/");
    EXPECT_EQ(a.count, 4);
    EXPECT_EQ(a.music, "Music/tale.ogg");
    const StoryFile b = StoryFile::Read("Story/b/");
    EXPECT_EQ(b.count, 2);
    // Music may be left out; the default then takes its place and the count still stands.
    EXPECT_EQ(b.music, StoryFile::kDefaultMusic);
}

// Whatever is wrong, the story has no pages and the default music, and
// stderr names the file.
TEST_F(StoryFileTest, UnreadableStoriesHaveNoPages) {
    Write("Story/noroot/story.xml", "<Tale><Count>3</Count></Tale>");
    Write("Story/broken/story.xml", "<Story><Count>3</Count>");
    Write("Story/nocount/story.xml", "<Story><Music>Music/tale.ogg</Music></Story>");
    // In order: no file at all, a wrong root element, a root that is never closed, and a root
    // without a Count.
    for (const char* folder : {"Story/missing/", "Story/noroot/", "Story/broken/", "Story/nocount/"}) {
        SCOPED_TRACE(folder);
        testing::internal::CaptureStderr();
        const StoryFile story = StoryFile::Read(folder);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(story.count, 0);
        EXPECT_NE(said.find(std::string(folder) + "story.xml"), std::string::npos) << said;
        // The story without a Count has a Music element of its own, so the default is not expected
        // of it.
        if (std::string(folder) != "Story/nocount/") {
            EXPECT_EQ(story.music, StoryFile::kDefaultMusic);
        }
    }
}

TEST(StoryFile, CaptionIdIsTheFolderNameAndPage) {
    const struct {
        const char* prefix;
        int page;
        const char* id;
    } cases[] = {{"Story/story1/", 1, "story1page1"},
                 {"Story/story5/", 6, "story5page6"},
                 {"Story/story2", 3, "story2page3"},
                 {"story4/", 2, "story4page2"},
                 {"", 1, "page1"}};
    // The id uses the last folder of the prefix, with or without a closing slash, and the page
    // number as given. An empty prefix leaves just "page1".
    for (const auto& c : cases) EXPECT_EQ(StoryFile::CaptionId(c.prefix, c.page), c.id) << c.prefix;
}
