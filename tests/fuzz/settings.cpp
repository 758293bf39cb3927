// settings.xml, through each of its readers: the scoring constants, the
// found-name effect, and the hint awards of Concentration and Mastermind.
#include "hiddenobject/TextEffects.h"
#include "minigames/ConcentrationAward.h"
#include "minigames/MastermindAward.h"
#include "minigames/MastermindConfig.h"
#include "progress/ScoreManager.h"
#include "tests/fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("settings.xml", data, size);
    ScoreManager* score = ScoreManager::Instance();
    // The score manager outlives a single input, so the settings are loaded again after each
    // write.
    score->LoadSettings();
    score->GetTimeSaveBonusScore();
    ReadTextEffects();
    const ConcentrationAward award = ConcentrationAward::Read();
    // Each elapsed value is tried with the flag off and on, giving six calls.
    for (int elapsed : {0, 30000, 600000}) {
        award.HintsFor(elapsed, false);
        award.HintsFor(elapsed, true);
    }
    for (int colours = 4; colours <= 8; ++colours) {
        // The settings are read again for each colour count, since Read takes that count.
        const MastermindAwardSettings settings = MastermindConfig::Read(colours).awards;
        for (int attempts = 1; attempts <= 12; ++attempts) {
            MastermindHintAward(attempts, settings);
            // The last argument runs from 1 to 5: 4 colours give 1 and 8 give 5.
            MastermindOffersRetry(attempts, settings.attemptsThreshold1, colours - 3);
        }
    }
    return 0;
}
