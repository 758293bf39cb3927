#pragma once
// Sounds fetched ahead of time under the names the game asks for them by,
// so that playing one later costs no loading.
#include "framework/audio/Sound.h"
#include "framework/core/Str.h"

#include <map>
#include <vector>

class TAssetMap {
public:
    // Fetches (preloaded, type 0 unless the name carries "?group=N") every
    // name not yet in the map.
    void AddAssets(const std::vector<str>& names);
    // The handle added under exactly this name; a name never added is
    // fetched and kept now.
    TSoundRef GetSound(const str& name);
    bool Contains(const str& name) const { return sounds_.count(name) != 0; }
    void Clear() { sounds_.clear(); }

private:
    std::map<str, TSoundRef> sounds_;
};
