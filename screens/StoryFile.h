#pragma once
// A story's file ("<folder>story.xml"): how many pictures the story has and
// which music plays under it. The count stops at the first picture that
// does not exist (said once on stderr).
//
//   <Story><Count>3</Count><Music>HiddenObject/Audio/Music/level1.ogg</Music></Story>
#include "framework/core/Str.h"

struct StoryFile {
    static constexpr const char* kDefaultMusic = "HiddenObject/Audio/Music/level1.ogg";

    // A file that cannot be read, or has no "Story" element, gives no
    // pictures and the default music, with one line on stderr.
    static StoryFile Read(const str& prefix);

    int count = 0;
    str music = kDefaultMusic;
};
