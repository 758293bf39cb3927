/*
 * Turns a game font name into font files, and those files into open SDL_ttf fonts. Face looks the
 * name up in a cache and on a miss goes through the font map and fontconfig, or straight to the
 * data folder for a name ending in .ttf or .otf. Open takes the resulting face and keeps a second
 * cache, of fonts. Both caches, the parsed map and the fallback face are function statics, made on
 * first use and kept until exit.
 */
#include "framework/render/FontLibrary.h"

#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"
#include "framework/render/FontMapFile.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cctype>
#include <map>
#include <optional>
#include <tuple>

namespace {
std::string lower(std::string s) {
    // The inner cast keeps bytes above 127 from reaching tolower as negative values, for which it
    // is undefined.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

const FontMapContents& fontMap() {
    static const FontMapContents contents = [] {
        const auto path = DataPaths::Find("fonts.xml");
        if (!path) {
            Warn("fonts.xml: not in the data folder; text uses the fallback font");
            // Parsing empty text still yields the built-in fallback entry, so callers need no
            // separate case for a missing map.
            return FontMapFile::Parse("", "fonts.xml");
        }
        return FontMapFile::Read(*path);
    }();
    return contents;
}

// The installed file of `family` in `style`, or nothing when fontconfig's best
// match is another family.
// Fontconfig's configuration, loaded on first use and released at exit.
struct Fontconfig {
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~Fontconfig() {
        if (config) FcConfigDestroy(config);
    }
};

std::optional<std::string> match(const std::string& family, const std::string& style) {
    static Fontconfig fontconfig;
    FcConfig* config = fontconfig.config;
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    std::optional<std::string> file;
    bool sameFamily = false;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (lower(reinterpret_cast<const char*>(value)) == lower(family)) sameFamily = true;
    }
    if (sameFamily && FcPatternGetString(found, FC_FILE, 0, &value) == FcResultMatch) {
        // Copied here because value points into the pattern destroyed below.
        file = reinterpret_cast<const char*>(value);
    }
    FcPatternDestroy(found);
    return file;
}

// The first family with an installed regular face wins, even if a later one has a real bold face.
std::optional<FontFace> resolve(const FontMapEntry& entry) {
    for (const std::string& family : entry.families) {
        const auto regular = match(family, entry.style);
        if (!regular) continue;
        FontFace face{*regular, *regular, true};
        if (!entry.boldStyle.empty()) {
            // match checks the family but not the style, so a family without a bold face may
            // answer with its regular file. The same path twice therefore counts as no bold, and
            // the synthetic flag stays set.
            if (const auto bold = match(family, entry.boldStyle); bold && *bold != *regular) {
                face.bold = *bold;
                face.syntheticBold = false;
            }
        }
        return face;
    }
    return std::nullopt;
}

FontFace fallbackFace() {
    static const FontFace face = [] {
        if (auto found = resolve(fontMap().fallback)) return *found;
        if (auto found = resolve({"", {"DejaVu Sans"}, "Book", "Bold"})) return *found;
        Warn("fonts: no fallback font is installed; text cannot be drawn");
        // An empty face is cached like a real one, so the warning comes once; Open answers its
        // empty paths with null.
        return FontFace();
    }();
    return face;
}

FontFace faceFor(const str& name) {
    const std::string full = name.std();
    std::string base = full.substr(full.find_last_of("/\\") == std::string::npos ? 0 : full.find_last_of("/\\") + 1);
    base = lower(base);
    if (endsWith(base, ".ttf") || endsWith(base, ".otf")) {
        // The lookup uses the full name as given; only the extension test uses the lower-case base
        // name. One file serves both weights, so bold is synthetic.
        if (const auto path = DataPaths::Find(name)) return FontFace{path->string(), path->string(), true};
        Warn(str::format("font %s: not found; using the fallback font", name.c_str()));
        return fallbackFace();
    }
    // "HiddenObject/UI/Font/Arial.mvec" has become "arial.mvec" by now and is cut to "arial", the
    // form in which the map's names are kept.
    if (endsWith(base, ".mvec")) base.resize(base.size() - 5);
    for (const FontMapEntry& entry : fontMap().fonts) {
        if (entry.name != base) continue;
        if (auto face = resolve(entry)) return *face;
        Warn(str::format("font %s: none of its families is installed; using the fallback font", name.c_str()));
        return fallbackFace();
    }
    if (!name.empty()) Warn(str::format("font %s: not in the font map; using the fallback font", name.c_str()));
    return fallbackFace();
}
}  // namespace

const FontFace& FontLibrary::Face(const str& name) {
    // Inserting into a std::map moves no elements, so references returned earlier stay valid.
    // Names that ended in the fallback are cached too, which keeps their warning to one.
    static std::map<str, FontFace> faces;
    auto found = faces.find(name);
    if (found == faces.end()) found = faces.emplace(name, faceFor(name)).first;
    return found->second;
}

namespace {
// Opened fonts live to the end of the process, then close with SDL_ttf.
struct OpenFonts {
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts;
    ~OpenFonts() {
        for (auto& entry : fonts) {
            if (entry.second) TTF_CloseFont(entry.second);
        }
        // Comes after the loop because fonts must be closed before SDL_ttf shuts down.
        if (TTF_WasInit()) TTF_Quit();
    }
};
}  // namespace

TTF_Font* FontLibrary::Open(const FontFace& face, bool bold, int size) {
    static OpenFonts open;
    auto& fonts = open.fonts;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Warn(str::format("fonts: SDL_ttf: %s", TTF_GetError()));
        return nullptr;
    }
    const std::string& file = bold ? face.bold : face.regular;
    if (file.empty()) return nullptr;
    const bool embolden = bold && face.syntheticBold;
    // Emboldening is a style set on the opened font itself, so it belongs in the key; otherwise
    // regular text from the same file would turn bold too.
    const auto key = std::make_tuple(file, size, embolden);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), size > 0 ? size : 1);
    if (!font) {
        Warn(str::format("font %s: %s", file.c_str(), TTF_GetError()));
    } else {
        if (embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null, so it is neither retried nor reported again.
    fonts[key] = font;
    return font;
}
