#include "screens/StoryFile.h"

#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"


StoryFile StoryFile::Read(const str& prefix) {
    StoryFile story;
    const str name = str::format("%sstory.xml", prefix.c_str());
    TXmlNode document;
    if (!document.ParseFile(name)) return story;  // the parser has said why
    TXmlNode root = document.GetChild("Story");
    if (root.GetName().empty()) {
        Warn(name + ": no <Story> element; the story has no pages");
        return story;
    }
    const str count = root.GetChildContent("Count");
    if (count.empty()) Warn(name + ": no <Count>; the story has no pages");
    story.count = count.to_int();
    const str music = root.GetChildContent("Music");
    if (!music.empty()) story.music = music;
    return story;
}
