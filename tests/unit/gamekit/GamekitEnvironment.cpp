// The game kit' tests run on the scene fixture over the game's data.
#include "tests/unit/support/SceneDataEnvironment.h"

namespace {
const auto* const environment = ::testing::AddGlobalTestEnvironment(new SceneDataEnvironment("gamekit"));
}  // namespace
