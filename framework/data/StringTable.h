#pragma once
// Texts of the game in the player's language, looked up by id. The file
// format is described in data/README.md ("String tables").
#include "framework/core/Str.h"

#include <map>

class TStringTable {
public:
    // The process's table (what TPlatform::GetStringTable returns).
    static TStringTable* GetInstance();

    // Replaces the table with the texts of that game data file; a missing or
    // broken file leaves the table empty. False when the file was not read.
    bool LoadStringTable(const str& file);
    // Adds the file's texts, replacing those with the same id.
    bool MergeStringTable(const str& file);

    // The text for id, with %1 to %5 replaced by the arguments and %% by %.
    // A missing id gives the id itself (reported on stderr once per id).
    str GetString(const str& id, const str& a1 = "", const str& a2 = "", const str& a3 = "",
                  const str& a4 = "", const str& a5 = "") const;
    // Whether the table holds a text for id (asking reports nothing).
    bool HasString(const str& id) const;

private:
    bool ReadFile(const str& file);

    std::map<str, str> texts_;
};
