#pragma once
// Texts of the game in the player's language, looked up by id. The file
// format is described in data/README.md ("String tables").
#include "framework/core/Str.h"

#include <map>
#include <set>
#include <vector>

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
    // The text for id, or the fallback when the table holds none (reporting
    // nothing): for texts that must read well even without the tables.
    str GetStringOr(const str& id, const str& fallback) const;
    // Whether the table holds a text for id (asking reports nothing).
    bool HasString(const str& id) const;

    // Like Load and Merge, but from the language's own version of the file
    // (LocalFile); the table remembers the files, to read them again in
    // another language.
    bool LoadLocalStringTable(const str& file);
    bool MergeLocalStringTable(const str& file);
    bool HasLocalFiles() const { return !localFiles_.empty(); }

    // The language: the suffix of its files ("" for English, "French").
    // Setting it reads the local files loaded so far again in that language.
    void SetLanguage(const str& language);
    const str& GetLanguage() const { return language_; }
    // The language's own version of a data file ("credits.txt" gives
    // "creditsFrench.txt"), or the file itself when the language has none.
    str LocalFile(const str& file);

    // Marking, for the tests that look for text drawn from outside the
    // tables: with UMBRAVALE_MARK_STRINGS=1 in the environment, every text
    // the table hands out, and every text of a language's own file handed
    // out by LocalFile, is remembered. Other readers of language texts
    // (a level's answer in the player's language) mark theirs with Mark.
    static bool IsMarking();
    void Mark(const str& text);
    // Whether a drawn line is part of a marked text (spaces ignored, since
    // lines break and join at them, and inline pictures, which draw no text).
    bool IsMarked(const str& line) const;

private:
    // `local`: the file is in the table's language (not an English file
    // read in its place), so its texts are marked as they are handed out.
    bool ReadFile(const str& file, bool local = true);
    bool ReadLocalFile(const str& file);
    void MarkFileTexts(const str& file);

    std::map<str, str> texts_;
    std::set<str> unmarkedIds_;  // read from an English file standing in for the language's
    std::vector<str> localFiles_;
    str language_;
    mutable std::set<std::string> marked_;
};
