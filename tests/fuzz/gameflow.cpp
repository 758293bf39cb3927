// The game flow (gameflow.xml): read, then its last screen opened as a
// saved game resumes it, through the window manager's script state.
#include "framework/script/Script.h"
#include "framework/window/WindowManager.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"
#include "tests/fuzz/FuzzData.h"

#include <cstdlib>

namespace {
// SwapToModal records the screen asked for instead of opening it.
TScript* script() {
    static TScript* instance = [] {
        FuzzData::DataFolder();
        TScript* s = TWindowManager::GetInstance()->GetScript();
        s->DoLuaString("function SwapToModal(f) opened = f end", -1, 0);
        return s;
    }();
    return instance;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TScript* lua = script();
    FuzzData::WriteDataFile("gameflow.xml", data, size);
    GameFlowController* flow = GameFlowController::Instance();
    flow->Load();
    const int count = flow->GetEntryCount();
    if (count == 0) return 0;
    GameProgress::Instance()->SetFlowIndex(count - 1);
    flow->ResumeSavedGame();
    if (lua->GetGlobalString("opened") != flow->GetScript(count - 1)) std::abort();
    flow->GetCurrentInformation();
    flow->GetOccurrenceOfCurrent();
    return 0;
}
