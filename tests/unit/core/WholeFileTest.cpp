#include "framework/core/WholeFile.h"
#include "tests/unit/core/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

// A folder or a missing file gives nothing and says why; it never throws,
// which a stream iterator over a folder does.
TEST(WholeFile, ReadsFilesAndRefusesWhatIsNoFile) {
    TempFolder folder;
    fs::create_directories(folder.data() / "gameflow.xml");
    std::ofstream(folder.data() / "text.xml", std::ios::binary) << std::string("a\0b", 3);
    std::string reason;
    EXPECT_EQ(ReadWholeFile(folder.data() / "text.xml", &reason), std::string("a\0b", 3));
    EXPECT_EQ(ReadWholeFile(folder.data() / "gameflow.xml", &reason), std::nullopt);
    EXPECT_EQ(reason, "is a folder, not a file");
    EXPECT_EQ(ReadWholeFile(folder.data() / "missing.xml", &reason), std::nullopt);
    EXPECT_FALSE(reason.empty());
}
