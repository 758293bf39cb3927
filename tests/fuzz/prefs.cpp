// The preference store file (prefs.sqlite3 in the player data folder), as
// the game opens it at start: its players, the current one and its saved
// game. Every input starts from an empty player data folder.
#include "progress/GameProgress.h"
#include "progress/PlayerPrefs.h"
#include "tests/fuzz/FuzzData.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::ClearHome();
    FuzzData::WriteFile(FuzzData::HomeFolder() / "prefs.sqlite3", data, size);
    PlayerPrefs* prefs = PlayerPrefs::Create();
    const int players = std::min(prefs->GetNumUsers(), 16);
    for (int i = 0; i < players; ++i) prefs->GetUserName(i);
    prefs->GetCurrentUserName();
    GameProgress::Instance()->Load();
    PlayerPrefs::Destroy();
    return 0;
}
