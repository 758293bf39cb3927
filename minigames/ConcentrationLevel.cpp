/*
 * Reads one level's picture names, rebus answer and answer position from an XML file into a plain
 * value.
 */
#include "minigames/ConcentrationLevel.h"

#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"

ConcentrationLevel ConcentrationLevel::Read(const str& file) {
    TXmlNode document;
    document.ParseFile(file);
    TXmlNode images = document.GetChild("images");
    TXmlNode section;
    TXmlNode next;
    // The loop below overwrites section each time, so the last "openimages" element is the one
    // used.
    images.ResetChildren();
    while (images.GetNextChild("openimages", &next)) section = next;

    ConcentrationLevel level;
    for (std::size_t pair = 0; pair < level.faces.size(); ++pair) {
        // Numbers are padded to two digits, so pair 7 reads "file07".
        level.faces[pair] = section.GetChildContent(str::format("file%02d", static_cast<int>(pair)));
    }
    level.rebusImage = section.GetChildContent("rebusImage");
    // The answer in the player's language: rebusText<Language>, else the
    // English rebusText.
    TStringTable* strings = TStringTable::GetInstance();
    // Without this test an empty language would look up plain "rebusText", and the fallback text
    // would be passed to Mark as if it were local.
    const str local = strings->GetLanguage().empty() ? str()
                                                      : section.GetChildContent("rebusText" + strings->GetLanguage());
    level.rebusText = local.empty() ? section.GetChildContent("rebusText") : local;
    if (!local.empty()) strings->Mark(local);
    level.rebusX = section.GetChildContent("rebusXPos").to_int();
    level.rebusY = section.GetChildContent("rebusYPos").to_int();
    return level;
}
