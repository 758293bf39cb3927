/*
 * Adding and asking share one lookup, which fetches a sound while its entry is empty.
 */
#include "framework/audio/AssetMap.h"

void TAssetMap::AddAssets(const std::vector<str>& names) {
    for (const str& name : names) GetSound(name);
}

TSoundRef TAssetMap::GetSound(const str& name) {
    TSoundRef& sound = sounds_[name];
    if (!sound) sound = TSound::Get(name, true, TSound::kDefaultType);
    return sound;
}
