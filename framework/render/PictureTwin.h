#pragma once
// A picture's twin at scale 2: "<name>@2x.<ext>" beside it (or in an earlier
// data folder), exactly twice as wide and high, drawn instead of the picture
// when frames are drawn at scale 2.
#include "framework/core/Str.h"

#include <filesystem>
#include <optional>
#include <string>

namespace PictureTwin {
// The twin's data name for the picture `name` found as the file `picture`:
// "Room/lamp" found as ".../Room/lamp.png" gives "Room/lamp@2x.png".
str Name(const str& name, const std::filesystem::path& picture);

struct Choice {
    std::filesystem::path file;  // what to decode
    int density = 1;             // its pixels per logical pixel
    std::string problem;         // why a twin present is not used ("" when it is, or there is none)
};
// The twin when it is exactly twice the picture's size, else the picture.
Choice Choose(const std::filesystem::path& picture, const std::optional<std::filesystem::path>& twin);
}  // namespace PictureTwin
