#pragma once
// A story's file ("<folder>story.xml"): how many pictures the story has and
// which music plays under it. The count stops at the first picture that
// does not exist (said once on stderr). The captions are not in the file:
// they are texts of the string table (CaptionId), so that every language
// has its own.
//
//   <Story><Count>3</Count><Music>HiddenObject/Audio/Music/level1.ogg</Music></Story>
#include "framework/core/Str.h"

struct StoryFile {
    static constexpr const char* kDefaultMusic = "HiddenObject/Audio/Music/level1.ogg";

    // A file that cannot be read, or has no "Story" element, gives no
    // pictures and the default music, with one line on stderr.
    static StoryFile Read(const str& prefix);

    // The string-table id of a page's caption: the story folder's name and
    // the page number from 1 ("Story/story2/", 3 gives "story2page3").
    static str CaptionId(const str& prefix, int page);

    int count = 0;
    str music = kDefaultMusic;
};
