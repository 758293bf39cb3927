/*
 * Writes a small level file into a scratch folder and reads it back as card faces plus the
 * picture, text and position of the rebus. What the file lacks comes back as empty text or zero.
 */
#include "minigames/ConcentrationLevel.h"

#include "tests/unit/support/ScratchDataFolder.h"

using ConcentrationLevelTest = ScratchDataFolder;

TEST_F(ConcentrationLevelTest, LastOpenImagesSectionCounts) {
    // Both openimages sections hold a file00 and a rebusText with different values, so reading the
    // wrong one would show.
    Write("level.xml", R"(<images>
        <openimages><file00>old</file00><rebusText>Old</rebusText></openimages>
        <other><file00>ignored</file00></other>
        <openimages><file00>faces/a</file00><file12>faces/sun</file12>
          <rebusImage>rebus</rebusImage><rebusText>Moonlight</rebusText>
          <rebusXPos>330</rebusXPos><rebusYPos>265</rebusYPos></openimages>
        </images>)");
    const ConcentrationLevel level = ConcentrationLevel::Read("level.xml");
    EXPECT_EQ(level.faces[0], "faces/a");
    EXPECT_EQ(level.faces[1], "") << "a missing face reads empty";
    // The number in the element's name picks the slot, not its place in the list: file12 comes
    // second here but fills face 12.
    EXPECT_EQ(level.faces[12], "faces/sun");
    EXPECT_EQ(level.rebusImage, "rebus");
    EXPECT_EQ(level.rebusText, "Moonlight");
    EXPECT_EQ(level.rebusX, 330);
    EXPECT_EQ(level.rebusY, 265);
}

TEST_F(ConcentrationLevelTest, MissingFileReadsEmpty) {
    const ConcentrationLevel level = ConcentrationLevel::Read("nowhere.xml");
    for (const str& face : level.faces) EXPECT_EQ(face, "");
    EXPECT_EQ(level.rebusText, "");
    EXPECT_EQ(level.rebusX, 0);
}
