#pragma once
// Effect scripts from the game's data folder and from tests/fixtures/fx.
#include "framework/core/DataPaths.h"

#include "BuildConfig.h"

#include <gtest/gtest.h>

class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataPaths::SetDataRoots({std::filesystem::path(UMBRAVALE_SOURCE_DATA_DIR),
                                 std::filesystem::path(UMBRAVALE_TEST_FIXTURES_DIR) / "fx"});
    }
};
