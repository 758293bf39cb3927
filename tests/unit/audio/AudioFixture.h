#pragma once
// Sounds from tests/fixtures/audio, with the manager's volumes back at their
// defaults and its device closed after each test.
#include "framework/audio/SoundManager.h"
#include "framework/core/DataPaths.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "audio"});
        manager = TSoundManager::GetInstance();
    }
    void TearDown() override {
        manager->Close();
        manager->SetVolume(1);
        for (int type : {0, 1000, 1001}) manager->SetTypeVolume(type, 1);
    }
    TSoundManager* manager = nullptr;
};
