/*
 * Keeps one process-wide table of string settings, which explicit writes and the data file's
 * defaults share; a default goes in only where the table has no entry yet.
 */
#include "framework/platform/PlatformConfig.h"

#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"
#include "framework/platform/Platform.h"

#include <map>

namespace {
std::map<std::string, std::string>& values() {
    // Built on first use, so a call from another file's static initializer still finds a live
    // table.
    static std::map<std::string, std::string> table;
    return table;
}
}  // namespace

void TPlatform::SetConfig(const str& key, const str& value) {
    values()[key.std()] = value.std();
    // Until a platform instance exists the value is only stored.
    if (key == kVSync && GetInstance()) GetInstance()->applyVSync();
}

str TPlatform::GetConfig(const str& key) {
    const auto found = values().find(key.std());
    // An absent key and a stored empty value look alike to the caller.
    return found == values().end() ? str() : str(found->second);
}

void PlatformConfig::LoadDefaults(const str& file) {
    if (!DataPaths::Find(file)) return;
    TXmlNode document;
    if (!document.ParseFile(file)) return;
    TXmlNode platform = document.GetChild("platform");
    TXmlNode setting;
    while (platform.GetNextChild("config", &setting)) {
        const str key = setting.GetAttribute("key");
        if (key.empty()) {
            Warn(file + ": a config element without a key is skipped");
        } else if (!values().count(key.std())) {
            // Of two elements with the same key the first wins.
            values()[key.std()] = setting.GetAttribute("value").std();
        }
    }
}
