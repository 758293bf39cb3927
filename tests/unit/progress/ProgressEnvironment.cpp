// Points the game's data at the progress fixture and its player data at a
// fresh folder before any singleton is created.
#include "framework/core/DataPaths.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {
class ProgressEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        home_ = std::filesystem::temp_directory_path() / ("umbravale-progress-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "progress"});
        DataPaths::SetHome(home_);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

private:
    std::filesystem::path home_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ProgressEnvironment);
}  // namespace
