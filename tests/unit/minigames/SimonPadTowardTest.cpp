// The arrow keys and the d-pad press the pad lying furthest their way from
// the middle of the board.
#include "minigames/SimonPadToward.h"

#include <gtest/gtest.h>

TEST(SimonPadToward, EachWayPressesThePadLyingThatWay) {
    // The shipped board: top, right, bottom, left around (404, 266).
    const std::vector<TVec2> cross = {{404, 116}, {554, 266}, {404, 416}, {254, 266}};
    const struct {
        TVec2 way;
        int pad;
    } cases[] = {{{0, -1}, 0}, {{1, 0}, 1}, {{0, 1}, 2}, {{-1, 0}, 3}};
    for (const auto& c : cases) EXPECT_EQ(SimonPadToward(cross, c.way), c.pad) << c.way.x << ", " << c.way.y;
    // A board turned a little still gives each way its own pad.
    const std::vector<TVec2> turned = {{420, 118}, {550, 280}, {390, 414}, {258, 250}};
    for (const auto& c : cases) EXPECT_EQ(SimonPadToward(turned, c.way), c.pad) << "turned " << c.way.x << ", " << c.way.y;
    EXPECT_EQ(SimonPadToward({}, TVec2(0, -1)), -1);
}
