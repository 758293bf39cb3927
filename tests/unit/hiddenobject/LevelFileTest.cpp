// Numbers of a level file are clamped on read, so that a damaged file cannot
// overflow the score or the clock during play.
#include "hiddenobject/LevelFile.h"
#include "progress/ValueLimits.h"
#include "tests/unit/support/ScratchDataFolder.h"

#include <gtest/gtest.h>

namespace {
class LevelFileTest : public ScratchDataFolder {};
}  // namespace

TEST_F(LevelFileTest, PointsAndTimeAreClampedOnRead) {
    Write("Levels/Huge/Level.xml",
          "<Level><LevelTime>2147483647</LevelTime><HiddenObjectList>"
          "<HiddenObject><Object>a</Object><file>a</file><PointScore>2147483647</PointScore></HiddenObject>"
          "<HiddenObject><Object>b</Object><file>b</file><PointScore>-40</PointScore></HiddenObject>"
          "<HiddenObject><Object>c</Object><file>c</file><PointScore>25</PointScore></HiddenObject>"
          "</HiddenObjectList></Level>");
    const LevelFile level = ReadLevelFile("Levels/Huge/Level.xml");
    ASSERT_TRUE(level.read);
    ASSERT_EQ(level.objects.size(), 3u);
    EXPECT_EQ(level.levelTime, value_limits::kMaxClockMs);
    EXPECT_EQ(level.objects[0].pointScore, value_limits::kMaxPoints);
    EXPECT_EQ(level.objects[1].pointScore, 0);
    EXPECT_EQ(level.objects[2].pointScore, 25);
    // Two finds of the largest points on the largest score still fit an int.
    EXPECT_LT(int64_t{value_limits::kMaxScore} + 2 * value_limits::kMaxPoints, int64_t{INT32_MAX});
}
