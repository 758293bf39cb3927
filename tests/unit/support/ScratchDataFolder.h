#pragma once
// A scratch game data folder for one test: files written into it are what
// the game reads while the test runs; the previous data folders come back
// afterwards.
#include "framework/core/DataPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ScratchDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = DataPaths::DataRoots();
        root_ = std::filesystem::temp_directory_path() /
                ("umbravale-data-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        DataPaths::SetDataRoots({root_});
    }
    void TearDown() override {
        DataPaths::SetDataRoots(saved_);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::vector<std::filesystem::path> saved_;
    std::filesystem::path root_;
};
