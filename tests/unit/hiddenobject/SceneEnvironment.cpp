// The scene tests read the scene fixture, then the game's data and the
// pictures the build made (fonts, effect scripts, the panel's pictures), and
// keep player data in a fresh folder.
#include "framework/core/DataPaths.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {
class SceneEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        home_ = std::filesystem::temp_directory_path() / ("umbravale-scene-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "scene",
                                 UMBRAVALE_SOURCE_DATA_DIR, UMBRAVALE_GENERATED_DATA_DIR});
        DataPaths::SetHome(home_);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

private:
    std::filesystem::path home_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SceneEnvironment);
}  // namespace
