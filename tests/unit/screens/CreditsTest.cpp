/*
 * Checks the credits from text file to scroll position. Lines are split into left, right and
 * centre texts, elapsed time is turned into a scroll offset, and the window style supplies period,
 * font size and heading colour. Each line adds one line break to each of the three texts, which
 * keeps the rows level when the columns are shown side by side. The file test works in a scratch
 * data folder; the others need no files.
 */
#include "framework/window/WindowStyle.h"
#include "screens/CreditsColumns.h"
#include "screens/CreditsScroll.h"
#include "screens/CreditsStyle.h"

#include "tests/unit/support/ScratchDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The markup expected before a heading, compared character by character, uneven spaces included.
// Its colour and size are the ones columnsOf passes in.
const char* const kHeading = "<b><font color='ffcc00ff'  size = '24'>";

struct Columns {
    std::string left, right, centre;
};

// Builds fresh columns for each call, so a case sees only its own lines.
Columns columnsOf(const std::vector<std::string>& lines) {
    CreditsColumns columns("ffcc00ff", 24);
    for (const std::string& line : lines) columns.AddLine(line);
    return {columns.GetLeft().std(), columns.GetRight().std(), columns.GetCentre().std()};
}

void expectColumns(const Columns& got, const Columns& want) {
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.centre, want.centre);
}

class CreditsFile : public ScratchDataFolder {};
}  // namespace

TEST(CreditsColumns, SplitsRolesNamesAndSingleLines) {
    const struct {
        const char* line;
        Columns want;  // after the leading empty line of each column
    } cases[] = {
        {"Lead designer | Isolde Harrow", {"Lead designer\n", "Isolde Harrow\n", "\n"}},
        {"a|b|c", {"a\n", "b|c\n", "\n"}},
        {" | Wilhelmina Farrow", {"\n", "Wilhelmina Farrow\n", "\n"}},
        {" \tThank you  for playing\t ", {"\n", "\n", "Thank you  for playing\n"}},
        {"", {"\n", "\n", "\n"}},
        {"[Art]", {"\n", "\n", std::string(kHeading) + "Art</font></b>\n"}},
        {"Voice | [Elspeth]", {"Voice\n", std::string(kHeading) + "Elspeth</font></b>\n", "\n"}},
    };
    // Only the first bar splits a line: "a|b|c" puts "b|c" on the right. A line without a bar goes
    // to the centre, and outer blanks are trimmed while inner ones stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // New columns already hold one line break before any line is added; it is put in front
        // here rather than repeated in each case.
        expectColumns(columnsOf({c.line}), {"\n" + c.want.left, "\n" + c.want.right, "\n" + c.want.centre});
    }

    CreditsColumns columns("ffffffff", 20);
    columns.AddEmptyLines(2);
    // One leading break and two empty lines make three.
    EXPECT_EQ(columns.GetCentre(), "\n\n\n");
}

TEST(CreditsColumns, HeadingColourIsTruncatedHex) {
    // 0.5 * 255 is 127.5, cut to 127 or 7f; rounding would give 80.
    EXPECT_EQ(CreditsColumns::ColourText(TColor(1, 0.5f, 0, 1)), "ff7f00ff");
    EXPECT_EQ(CreditsColumns::ColourText(TColor(0.1f, 0.2f, 0.3f, 0.4f)), "19334c66");
}

TEST_F(CreditsFile, ReadsEveryLineOfTheFile) {
    // CR LF breaks read as LF; a last line without a break keeps its last character.
    Write("credits.txt", "[Team]\r\nRole|Name\nLast");
    CreditsColumns columns("ffcc00ff", 24);
    ASSERT_TRUE(columns.ReadFile("credits.txt"));
    expectColumns({columns.GetLeft().std(), columns.GetRight().std(), columns.GetCentre().std()},
                  {"\n\nRole\n\n", "\n\nName\n\n", "\n" + std::string(kHeading) + "Team</font></b>\n\nLast\n"});

    CreditsColumns none("ffcc00ff", 24);
    EXPECT_FALSE(none.ReadFile("missing.txt"));
    // After a failed read the columns are still in their starting state.
    EXPECT_EQ(none.GetLeft(), "\n");
}

TEST(CreditsScroll, OffsetWaitsForTheIntroPauseThenLoopsOverOneCopy) {
    const struct {
        unsigned scrolled, introPause, period;
        int copyHeight;
        float adjustment, offset;
    } cases[] = {
        {2999, 3000, 60000, 1200, 1, 0},
        {3000, 3000, 60000, 1200, 1, 0},
        {33000, 3000, 60000, 1200, 1, 600},
        {62999, 3000, 60000, 1200, 1, 1199.98f},
        {63000, 3000, 60000, 1200, 1, 0},  // one copy scrolled: back to the start
        {18000, 0, 60000, 1200, 0.5f, 180},
        // A long period of a tall text: the product does not wrap round.
        {3999999, 0, 4000000, 5000, 1, 4999.99875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scrolled) + " ms");
        // The offset is the time since the pause, modulo the period, as a share of the adjusted
        // height: (33000 - 3000) / 60000 * 1200 = 600. Before the pause ends it must be 0, as the
        // unsigned difference would wrap. In the last case 3999999 * 5000 is about 2.0e10, more
        // than 32 bits hold.
        EXPECT_NEAR(CreditsScroll::Offset(c.scrolled, c.introPause, c.period, c.copyHeight, c.adjustment), c.offset,
                    0.01);
    }
}

TEST(CreditsScroll, StoppedTimeDoesNotCount) {
    CreditsScroll scroll;
    const struct {
        const char* action;  // "tick", "stop", "resume"
        unsigned now, scrolled;
    } steps[] = {
        {"tick", 5000, 0},  // the first draw starts the clock
        {"tick", 5100, 100}, {"stop", 0, 100},   {"tick", 5400, 100},
        {"tick", 5600, 100}, {"resume", 0, 100}, {"tick", 5616, 116},
    };
    for (const auto& s : steps) {
        const std::string action = s.action;
        // Ticks go on while the scroll is stopped: they add nothing but still move the time the
        // next tick is measured from. After the resume, 5616 therefore adds only the 16 ms since
        // 5600, giving 116, not the 516 ms since 5100.
        if (action == "tick") scroll.Tick(s.now);
        if (action == "stop") scroll.Stop();
        if (action == "resume") scroll.Resume();
        EXPECT_EQ(scroll.GetScrolledTime(), s.scrolled) << action << " " << s.now;
    }
}

TEST(CreditsStyle, RefusesAPeriodOrFontSizeThatIsNotPositive) {
    TWindowStyle style;
    style.SetSource("HiddenObject/Script/credits.lua:9");
    style.SetNumber("time", 0);
    // Above zero, yet 0 once cut to a whole number, so it is refused like the period of 0. In the
    // same way 18.9 becomes 18 below.
    style.SetNumber("fontsize", 0.5);
    style.SetColor("headercolor", TColor(1, 0.5f, 0, 1));
    testing::internal::CaptureStderr();
    const CreditsStyle credits = CreditsStyle::Read(style);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(credits.period, CreditsStyle::kDefaultPeriod);
    EXPECT_EQ(credits.fontSize, CreditsStyle::kDefaultFontSize);
    EXPECT_EQ(credits.headingColour, "ff7f00ff");
    // The message starts with the source set on the style, so it points to the script line at
    // fault.
    EXPECT_NE(said.find("HiddenObject/Script/credits.lua:9: credits style \"time\""), std::string::npos) << said;
    EXPECT_NE(said.find("\"fontsize\""), std::string::npos) << said;

    // Overwrites the two refused numbers in the same style; accepted values must be read without
    // any message.
    style.SetNumber("time", 45000);
    style.SetNumber("fontsize", 18.9);
    testing::internal::CaptureStderr();
    const CreditsStyle good = CreditsStyle::Read(style);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(good.period, 45000u);
    EXPECT_EQ(good.fontSize, 18);
}
