/*
 * Checks how names from the game data become real paths. Plain names are searched through the data
 * roots in order, ignoring letter case and the kind of slash; names with the "common:" prefix map
 * into the player folder instead. Either way a name must not lead out of its folder. TempFolder
 * sets both places afresh for each test.
 */
#include "framework/core/DataPaths.h"

#include "tests/unit/core/TempFolder.h"

#include <gtest/gtest.h>

TEST(DataPaths, FindsNamesInAnyLetterCaseAndWithBackslashes) {
    TempFolder folder;
    TempFolder::Write(folder.data() / "HiddenObject" / "Scene1" / "Level.xml", "x");
    for (const char* name : {"HiddenObject/Scene1/Level.xml", "hiddenobject/scene1/level.XML",
                             "HiddenObject\\Scene1\\Level.xml", "./HiddenObject//Scene1/Level.xml"}) {
        const auto hit = DataPaths::Find(name);
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(*hit, folder.data() / "HiddenObject" / "Scene1" / "Level.xml") << name;
    }
    EXPECT_FALSE(DataPaths::Find("HiddenObject/Scene2/Level.xml"));
}

TEST(DataPaths, LaterRootsAreSearchedWhenTheFirstLacksTheFile) {
    TempFolder folder;
    const auto generated = folder.home() / "generated";
    TempFolder::Write(generated / "pic.png", "p");
    DataPaths::SetDataRoots({folder.data(), generated});
    EXPECT_EQ(DataPaths::Find("PIC.png"), generated / "pic.png");
    // The first extension has no file in either root, so the search has to go on to the second.
    EXPECT_EQ(DataPaths::FindWithExtensions("pic", {".jpg", ".png"}), generated / "pic.png");
}

TEST(DataPaths, NamesClimbingOutOfTheRootAreRefused) {
    TempFolder folder;
    // The files aimed at do exist, so an empty result shows that the name was refused and not
    // merely that nothing was found.
    TempFolder::Write(folder.home() / "secret.txt", "s");
    TempFolder::Write(folder.data() / "a" / "b.txt", "b");
    for (const char* name : {"../home/secret.txt", "a/../../home/secret.txt", "a\\..\\..\\home\\secret.txt", ""}) {
        EXPECT_FALSE(DataPaths::Find(name)) << name;
    }
    EXPECT_FALSE(DataPaths::PlayerFile("common:../secret.txt"));
    // The prefix alone names no file, and must not yield the folder itself.
    EXPECT_FALSE(DataPaths::PlayerFile("common:"));
}

TEST(DataPaths, CommonNamesMapIntoThePlayerFolder) {
    TempFolder folder;
    EXPECT_TRUE(DataPaths::IsPlayerFile("common:highscores.txt"));
    EXPECT_FALSE(DataPaths::IsPlayerFile("highscores.txt"));
    EXPECT_EQ(DataPaths::PlayerFile("common:highscores.txt"), folder.home() / "common" / "highscores.txt");
    // Resolve accepts a prefixed name whose file does not exist yet.
    EXPECT_EQ(DataPaths::Resolve("common:sub/x.txt"), folder.home() / "common" / "sub" / "x.txt");
    EXPECT_FALSE(DataPaths::PlayerFile("highscores.txt"));
}
