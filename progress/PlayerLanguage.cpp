/*
 * Resolves the current player's language to an index into a fixed list and hands that entry's
 * suffix to the string table. CurrentIndex returns only indices inside the list, which lets Apply
 * use the result unchecked. To change the language, call StoreCurrentIndex first and then Apply,
 * which reads the stored choice back.
 */
#include "progress/PlayerLanguage.h"

#include "framework/data/Prefs.h"
#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "progress/PlayerPrefs.h"

#include <cstdlib>

namespace player_language {
namespace {
constexpr const char* kKey = "language";

int indexOf(const str& suffix) {
    const std::vector<Language>& languages = Languages();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (suffix == languages[i].suffix) return static_cast<int>(i);
    // An unknown suffix falls back to the first language.
    return 0;
}

// The locale the system names for messages, as the C library reads it.
std::string systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over, so the next one decides.
        if (value && *value) return value;
    }
    return std::string();
}

str settingsLanguage() {
    TXmlNode document;
    document.ParseFile("settings.xml");
    if (!document.HasChildren()) return str();
    // Trailing white space would defeat the exact comparison in indexOf.
    return document.GetChild("settings").GetChildContent("Language").trim_right();
}
}  // namespace

const std::vector<Language>& Languages() {
    static const std::vector<Language> languages = {{"", "English"}, {"French", "Français"}};
    return languages;
}

int DefaultIndex() {
    // Tests only the start of the name, so fr_FR and fr_CA both match.
    if (systemLocale().rfind("fr", 0) == 0) return indexOf("French");
    return indexOf(settingsLanguage());
}

int CurrentIndex() {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    const int player = prefs ? prefs->GetCurrentUser() : -1;
    // Without preferences the player is -1, so the null pointer is never used here.
    const int index = player >= 0 ? prefs->GetStore().GetInt(kKey, -1, player) : -1;
    if (index < 0 || index >= static_cast<int>(Languages().size())) return DefaultIndex();
    return index;
}

void StoreCurrentIndex(int index) {
    PlayerPrefs* prefs = PlayerPrefs::Instance();
    if (!prefs || prefs->GetCurrentUser() < 0) return;
    if (index < 0 || index >= static_cast<int>(Languages().size())) return;
    prefs->GetStore().SetInt(kKey, index, prefs->GetCurrentUser(), true);
}

void Apply() {
    TStringTable* strings = TStringTable::GetInstance();
    strings->SetLanguage(Languages()[CurrentIndex()].suffix);
    if (!strings->HasLocalFiles()) strings->LoadLocalStringTable("strings.xml");
}
}  // namespace player_language
