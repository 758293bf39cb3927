// The game's own Concentration levels against the pictures the build makes:
// every picture a level names exists, and every card picture's sides round
// up to one power of two, the square surface the fold's texture coordinates
// are taken in.
#include "minigames/ConcentrationFold.h"
#include "minigames/ConcentrationLevel.h"

#include "BuildConfig.h"
#include "framework/core/DataPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {
struct Size {
    int width, height;
};

// Width and height from a PNG file's header.
std::optional<Size> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    const auto be32 = [&header](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return Size{be32(16), be32(20)};
}

const std::filesystem::path kPictures = UMBRAVALE_GENERATED_DATA_DIR;

void expectCardPicture(const std::string& name) {
    const std::optional<Size> size = pngSize(kPictures / (name + ".png"));
    ASSERT_TRUE(size) << name << " is missing";
    const int side = ConcentrationFold::SurfaceSide(size->width, size->height);
    EXPECT_EQ(ConcentrationFold::SurfaceSide(size->width, 1), side) << name << ": width rounds to another power of two";
    EXPECT_EQ(ConcentrationFold::SurfaceSide(1, size->height), side) << name << ": height rounds to another power of two";
}
}  // namespace

class ConcentrationShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DataPaths::DataRoots();
        DataPaths::SetDataRoots({UMBRAVALE_SOURCE_DATA_DIR});
    }
    void TearDown() override { DataPaths::SetDataRoots(saved_); }

private:
    std::vector<std::filesystem::path> saved_;
};

TEST_F(ConcentrationShippedLevelsTest, LevelsNameCardAndRebusPicturesThatExist) {
    for (const char* file : {"Concentration/Levels/level1.xml", "Concentration/Levels/level2.xml"}) {
        const ConcentrationLevel level = ConcentrationLevel::Read(file);
        for (const str& face : level.faces) {
            ASSERT_FALSE(face.empty()) << file;
            expectCardPicture(face.std());
        }
        EXPECT_TRUE(std::filesystem::exists(kPictures / (level.rebusImage.std() + ".png"))) << level.rebusImage;
        EXPECT_FALSE(level.rebusText.empty()) << file;
        EXPECT_GT(level.rebusX, 0) << file;
        EXPECT_GT(level.rebusY, 0) << file;
    }
}

TEST_F(ConcentrationShippedLevelsTest, CardBacksFoldInASquareSurface) {
    for (int cell = 1; cell <= 25; ++cell) expectCardPicture("Concentration/Image/cells/cell" + std::to_string(cell));
}
