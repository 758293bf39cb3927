/*
 * Lets test-driver scripts read the players, the current player's stored numbers and the sound
 * volumes. The player queries look up PlayerPrefs on each call and have an answer ready for when
 * there is no instance: an empty list, -1 or a default-built value.
 */
#include "app/PlayerQueries.h"

#include "framework/audio/Sound.h"
#include "framework/audio/SoundManager.h"
#include "framework/data/Prefs.h"
#include "framework/platform/Platform.h"
#include "progress/PlayerPrefs.h"

void RegisterPlayerQueries() {
    TPlatform::RegisterDriverQuery("players", [](const std::vector<TDriverValue>&) {
        TDriverValue::List names;
        if (PlayerPrefs* prefs = PlayerPrefs::Instance()) {
            for (int i = 0; i < prefs->GetNumUsers(); ++i) names.emplace_back(prefs->GetUserName(i).std());
        }
        return TDriverValue(names);
    });
    TPlatform::RegisterDriverQuery("current_player", [](const std::vector<TDriverValue>&) {
        PlayerPrefs* prefs = PlayerPrefs::Instance();
        return TDriverValue(prefs ? prefs->GetCurrentUser() : -1);
    });
    TPlatform::RegisterDriverQuery("player_value", [](const std::vector<TDriverValue>& arguments) {
        PlayerPrefs* prefs = PlayerPrefs::Instance();
        if (!prefs || arguments.empty()) return TDriverValue();
        // The script's default is cut to an int, so 2.9 becomes 2; without one it is 0.
        const int fallback = arguments.size() > 1 ? static_cast<int>(arguments[1].AsNumber()) : 0;
        // The lookup is tied to the current player, so the same key can give another number after
        // a switch.
        return TDriverValue(prefs->GetStore().GetInt(arguments[0].AsString(), fallback, prefs->GetCurrentUser()));
    });
    TPlatform::RegisterDriverQuery("volumes", [](const std::vector<TDriverValue>&) {
        const TSoundManager* sound = TSoundManager::GetInstance();
        return TDriverValue::MakeTable({{"effects", TDriverValue(sound->GetVolume(TSound::kEffectsType))},
                                        {"music", TDriverValue(sound->GetVolume(TSound::kMusicType))},
                                        {"master", TDriverValue(sound->GetMasterVolume())}});
    });
}
