#pragma once
// What a "movie" shows: we cannot play Flash, so a movie "X.swf" is played
// from the description file "X.xml" beside it: a background colour, a length
// and pictures that fade in and out, drift and zoom on a timeline (the
// "Splash movies" section of data/README.md).
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"

#include <optional>
#include <vector>

struct FlashPicture {
    str file;
    TVec2 from = {400, 300};        // centre at the picture's start
    TVec2 to = {400, 300};          // centre at its end
    int start = 0, end = 0;         // ms from the movie's start
    int fadeIn = 0, fadeOut = 0;    // ms
    float opacity = 1;
    float scale = 1, zoom = 1;      // scale at the start and at the end
    bool additive = false;
};

struct FlashMovie {
    unsigned duration = 0;          // ms
    std::optional<TColor> background;
    std::vector<FlashPicture> pictures;

    // The description of a movie file: "Splash/x.swf" is described by
    // "Splash/x.xml". Faults are reported on stderr naming the file; a file
    // that cannot be used gives nothing.
    static str DescriptionFile(const str& movieFile);
    static std::optional<FlashMovie> Load(const str& descriptionFile);
};
