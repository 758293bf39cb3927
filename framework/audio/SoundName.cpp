/*
 * Splits a name at the first '?' and scans what follows for a volume type, keeping the caller's
 * type when none is given.
 */
#include "framework/audio/SoundName.h"

#include <string>

SoundName SoundName::Parse(const str& name, int defaultType) {
    SoundName result;
    result.type = defaultType;
    const std::string& text = name.std();
    const std::size_t query = text.find('?');
    result.file = str(text.substr(0, query));
    if (query == std::string::npos) return result;

    // Parameters are separated by '&'; only "group" means anything to us.
    std::size_t start = query + 1;
    // For "a.ogg?group=1001" start is 6 and end 16, giving type 1001; start then becomes 17, past
    // the size of 16, and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string parameter = text.substr(start, end - start);
        const std::string key = "group=";
        if (parameter.compare(0, key.size(), key) == 0 && parameter.size() > key.size()) {
            result.type = str(parameter.substr(key.size())).to_int();
        }
        start = end + 1;
    }
    return result;
}
