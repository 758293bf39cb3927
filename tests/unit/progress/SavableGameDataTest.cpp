/*
 * Fixes the 88-byte layout of a saved game and the limits applied to one that is read back. Encode
 * writes ten 4-byte scene objects from 0, ten 1-byte flags from 40, two zero bytes, then nine
 * 4-byte values from 52 to the end. Decode reverses this, and ClampToRanges is a separate call
 * that brings the fields into range.
 */
#include "progress/SavableGameData.h"
#include "progress/ValueLimits.h"

#include <gtest/gtest.h>

namespace {
// Builds the value byte by byte, so the result does not depend on the host's byte order. The top
// byte is made unsigned before the shift because it can reach the sign bit.
int32_t readLE(const SavableGameData::Bytes& b, std::size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}
}  // namespace

TEST(SavableGameData, NewRecordIsZeroWithNoFlowPosition) {
    const auto bytes = SavableGameData().Encode();
    ASSERT_EQ(bytes.size(), 88u);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Bytes 80 to 83 hold the flow index, whose -1 is stored as four 0xff bytes.
        if (i >= 80 && i < 84) continue;
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
    }
    EXPECT_EQ(readLE(bytes, 80), -1);
}

TEST(SavableGameData, FieldsLandAtTheirOffsetsLittleEndian) {
    SavableGameData d;
    for (int i = 0; i < 10; ++i) {
        d.sceneObjects[i] = 100 + i;
        d.foundFlags[i] = i % 2;
    }
    d.levelClock = 123456;
    d.score = -7;
    d.levelScore = 300;
    d.hintsUsed = 2;
    d.timeBonus = 50;
    d.quickBonus = 75;
    d.hintCount = 999;
    d.flowIndex = 12;
    d.penalty = 0x01020304;
    const auto b = d.Encode();

    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(readLE(b, 4 * i), 100 + i);
        EXPECT_EQ(b[40 + i], i % 2);
    }
    // The flags end at 49; these two bytes pad the next value to offset 52, a multiple of four.
    EXPECT_EQ(b[50], 0);
    EXPECT_EQ(b[51], 0);
    const std::pair<std::size_t, int32_t> fields[] = {
        {52, 123456}, {56, -7}, {60, 300}, {64, 2}, {68, 50}, {72, 75}, {76, 999}, {80, 12}, {84, 0x01020304}};
    for (const auto& [offset, value] : fields) EXPECT_EQ(readLE(b, offset), value) << "offset " << offset;
    EXPECT_EQ(b[84], 0x04);  // lowest byte first

    const SavableGameData back = SavableGameData::Decode(b);
    // Comparing the encoded bytes covers all the fields at once: one that Decode dropped would
    // come back as its default.
    EXPECT_EQ(back.Encode(), b);
}

// A damaged record must not overflow the play that continues it: counts and
// clocks come back in range, while the scene's choice is left to the scene.
TEST(SavableGameData, ARecordReadFromTheStoreIsBroughtIntoRange) {
    SavableGameData d;
    d.levelClock = INT32_MAX;
    d.score = INT32_MAX;
    d.levelScore = INT32_MIN;
    d.hintsUsed = -5;
    d.hintCount = 5000;
    d.flowIndex = -9;
    d.penalty = INT32_MAX;
    d.foundFlags[3] = 7;
    d.sceneObjects[2] = 41;
    d.ClampToRanges();
    EXPECT_EQ(d.levelClock, value_limits::kMaxClockMs);
    // A day is 86,400,000 ms, and the cap must stay below it.
    EXPECT_LT(d.levelClock, 24 * 3600 * 1000);
    EXPECT_EQ(d.score, value_limits::kMaxScore);
    EXPECT_EQ(d.levelScore, 0);
    EXPECT_EQ(d.hintsUsed, 0);
    EXPECT_EQ(d.hintCount, 999);
    EXPECT_EQ(d.flowIndex, -1);
    EXPECT_EQ(d.penalty, value_limits::kMaxScore);
    EXPECT_EQ(d.foundFlags[3], 1);
    EXPECT_EQ(d.sceneObjects[2], 41);
}
