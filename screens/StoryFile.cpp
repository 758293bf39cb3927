#include "screens/StoryFile.h"

#include "framework/data/XmlNode.h"

#include <cstdio>

StoryFile StoryFile::Read(const str& prefix) {
    StoryFile story;
    const str name = str::format("%sstory.xml", prefix.c_str());
    TXmlNode document;
    if (!document.ParseFile(name)) return story;  // the parser has said why
    TXmlNode root = document.GetChild("Story");
    if (root.GetName().empty()) {
        std::fprintf(stderr, "%s: no <Story> element; the story has no pages\n", name.c_str());
        return story;
    }
    const str count = root.GetChildContent("Count");
    if (count.empty()) std::fprintf(stderr, "%s: no <Count>; the story has no pages\n", name.c_str());
    story.count = count.to_int();
    const str music = root.GetChildContent("Music");
    if (!music.empty()) story.music = music;
    return story;
}
