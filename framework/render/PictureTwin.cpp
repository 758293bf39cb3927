/*
 * Works out the file name of a picture's double-size twin and decides whether that twin is used in
 * its place. Name builds the name to look for; Choose compares the two sizes and otherwise keeps
 * the picture at density 1, with a message when the twin is unreadable or the wrong size.
 */
#include "framework/render/PictureTwin.h"

#include "framework/render/PictureFile.h"

#include <cctype>

str PictureTwin::Name(const str& name, const std::filesystem::path& picture) {
    std::string base = name.std();
    const std::string extension = picture.extension().string();
    // The name may carry the extension or leave it to the loader.
    const size_t slash = base.find_last_of("/\\");
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        std::string own = base.substr(dot);
        for (char& c : own) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string found = extension;
        for (char& c : found) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (own == found) base.resize(dot);
    }
    return str(base + "@2x" + extension);
}

PictureTwin::Choice PictureTwin::Choose(const std::filesystem::path& picture,
                                        const std::optional<std::filesystem::path>& twin) {
    Choice choice{picture, 1, {}};
    if (!twin) return choice;
    const auto single = PictureFile::ReadSize(picture);
    const auto doubled = PictureFile::ReadSize(*twin);
    if (single && doubled && doubled->first == 2 * single->first && doubled->second == 2 * single->second) {
        return Choice{*twin, 2, {}};
    }
    // When just the picture's own size is unreadable, problem stays empty and density 1 is kept.
    if (!doubled) {
        choice.problem = "picture " + twin->string() + ": not a picture; the 1x picture is drawn";
    } else if (single) {
        choice.problem = "picture " + twin->string() + ": " + std::to_string(doubled->first) + "x" +
                         std::to_string(doubled->second) + ", not twice the " + std::to_string(single->first) + "x" +
                         std::to_string(single->second) + " of " + picture.filename().string() +
                         "; the 1x picture is drawn";
    }
    return choice;
}
