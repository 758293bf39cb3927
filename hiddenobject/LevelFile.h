#pragma once
// What a scene's level file says: its music, background layers, time limit
// and objects, in file order. Read with the framework's XML reader; absent
// elements read as empty text and 0.
#include "framework/core/Str.h"

#include <vector>

struct LevelLayerEntry {
    str texture;
    float parallaxSpeed = 0;  // 0: a still layer
};

struct LevelObjectEntry {
    str object;            // the name, or its string-table key for a candidate
    bool candidate = false;  // "IsHiddenObject" is exactly "True"
    float x = 0;
    float y = 0;
    str file;
    int pointScore = 0;
};

struct LevelFile {
    bool read = false;  // the file was found and parsed
    str music;
    std::vector<LevelLayerEntry> layers;
    int levelTime = 0;
    std::vector<LevelObjectEntry> objects;

    int CountCandidates() const;
};

LevelFile ReadLevelFile(const str& path);
