/*
 * Turns a story folder's XML into a page count backed by pictures that exist, and builds the
 * string-table id of a page's caption. Read begins with a default StoryFile and returns it as it
 * stands when the document cannot be parsed or has no root element, so the caller gets usable
 * values either way. CaptionId needs only the folder path, not the file.
 */
#include "screens/StoryFile.h"

#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"
#include "framework/render/Texture.h"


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
    // The pictures are "<prefix>1" and up; a count past the last one that
    // exists would look up picture after picture that is not there.
    const int wanted = count.to_int();
    // With a count of 5 and pictures 1 to 3 present, found stops at 3 and the warning names
    // picture 4. A zero or negative count never enters the loop.
    int found = 0;
    while (found < wanted && TTexture::Exists(str::format("%s%d", prefix.c_str(), found + 1))) ++found;
    if (found < wanted) {
        Warn(str::format("%s: <Count> is %d but picture %s%d does not exist; the story has %d pictures",
                         name.c_str(), wanted, prefix.c_str(), found + 1, found));
    }
    story.count = found;
    const str music = root.GetChildContent("Music");
    // An empty or absent element keeps the default music set by the struct.
    if (!music.empty()) story.music = music;
    return story;
}

str StoryFile::CaptionId(const str& prefix, int page) {
    std::string folder = prefix.std();
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Trailing slashes must be gone by now: in "Story/story2/" the last slash would otherwise be
    // the final one, and the erase would leave no name.
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos) folder.erase(0, slash + 1);
    return str::format("%spage%d", folder.c_str(), page);
}
