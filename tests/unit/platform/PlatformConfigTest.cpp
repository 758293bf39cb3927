/*
 * Checks that platform settings read from a data file fill gaps only, and that the stored key
 * names come out as expected.
 */
#include "framework/core/DataPaths.h"
#include "framework/platform/Platform.h"
#include "framework/platform/PlatformConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(PlatformConfig, DefaultsFromTheDataFolderNeverReplaceSetValues) {
    const fs::path root = fs::temp_directory_path() / ("umbravale-config-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(root / "platform.xml") << "<platform>\n"
                                            "  <config key=\"encryptionkey\" value=\"from-file\"/>\n"
                                            "  <config key=\"gamename\" value=\"from-file\"/>\n"
                                            "  <config value=\"no key\"/>\n"
                                            "</platform>\n";
    DataPaths::SetDataRoots({root});
    // Has to come before LoadDefaults, as the file offers another value for the same key.
    TPlatform::SetConfig(TPlatform::kGameName, "Umbravale");
    PlatformConfig::LoadDefaults("platform.xml");
    // A missing file is passed over and leaves the loaded values alone.
    PlatformConfig::LoadDefaults("missing.xml");
    EXPECT_EQ(TPlatform::GetConfig(TPlatform::kEncryptionKey), "from-file");
    EXPECT_EQ(TPlatform::GetConfig(TPlatform::kGameName), "Umbravale");
    EXPECT_EQ(TPlatform::GetConfig("nothing"), "");
    fs::remove_all(root);
}

TEST(PlatformConfig, GameModeKeysAreFormedFromTheNames) {
    // The number is put straight after the name, so the name itself must not end in a digit.
    EXPECT_EQ(str::format("%s%d", TPlatform::kQMGameModeName, 1), "brambleset_gamemode1");
    EXPECT_EQ(str::format("%s%d", TPlatform::kQMGameMedalName, 2), "brambleset_medal2");
}
