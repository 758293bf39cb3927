#pragma once
// For test programs of the game's scene pieces: the scene fixture, then the
// game's data and the pictures the build made (fonts, effect scripts, panel
// pictures), with player data in a fresh folder named after the program.
#include "framework/core/DataPaths.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

class SceneDataEnvironment : public ::testing::Environment {
public:
    explicit SceneDataEnvironment(std::string program) : program_(std::move(program)) {}
    void SetUp() override {
        home_ = std::filesystem::temp_directory_path() / ("umbravale-" + program_ + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "scene",
                                 UMBRAVALE_SOURCE_DATA_DIR, UMBRAVALE_GENERATED_DATA_DIR});
        DataPaths::SetHome(home_);
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

private:
    std::string program_;
    std::filesystem::path home_;
};
