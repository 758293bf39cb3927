// The game's own Concentration levels against the pictures the build makes:
// every level the game flow names exists, every picture it names exists, and every card picture's sides round
// up to one power of two, the square surface the fold's texture coordinates
// are taken in.
#include "minigames/ConcentrationFold.h"
#include "minigames/ConcentrationLevel.h"

#include "BuildConfig.h"
#include "framework/core/DataPaths.h"
#include "framework/data/XmlNode.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The level files of the Concentration screens of gameflow.xml, in order.
std::vector<str> flowLevels() {
    TXmlNode document;
    document.ParseFile("gameflow.xml");
    TXmlNode flow = document.GetChild("GameFlow");
    flow.ResetChildren();
    std::vector<str> levels;
    TXmlNode screen;
    while (flow.GetNextChild("Screen", &screen)) {
        if (screen.GetChildContent("Script") == "Concentration/Script/concentration.lua")
            levels.push_back(screen.GetChildContent("Information"));
    }
    return levels;
}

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
    const std::vector<str> files = flowLevels();
    ASSERT_FALSE(files.empty()) << "gameflow.xml has no Concentration screen";
    std::vector<str> answers;
    for (const str& file : files) {
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(UMBRAVALE_SOURCE_DATA_DIR) / file.std())) << file;
        const ConcentrationLevel level = ConcentrationLevel::Read(file);
        for (const str& face : level.faces) {
            ASSERT_FALSE(face.empty()) << file;
            expectCardPicture(face.std());
        }
        EXPECT_TRUE(std::filesystem::exists(kPictures / (level.rebusImage.std() + ".png"))) << level.rebusImage;
        EXPECT_FALSE(level.rebusText.empty()) << file;
        EXPECT_GT(level.rebusX, 0) << file;
        EXPECT_GT(level.rebusY, 0) << file;
        answers.push_back(level.rebusText);
    }
    // Each board of the flow has a rebus of its own.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(std::adjacent_find(answers.begin(), answers.end()), answers.end()) << "two boards share a rebus answer";
}

TEST_F(ConcentrationShippedLevelsTest, CardBacksFoldInASquareSurface) {
    for (int cell = 1; cell <= 25; ++cell) expectCardPicture("Concentration/Image/cells/cell" + std::to_string(cell));
}
