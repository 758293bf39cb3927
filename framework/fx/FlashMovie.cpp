/*
 * Reads the XML description of a movie into a FlashMovie. Load settles the duration first, because
 * the ends of the pictures are reckoned from it, and then takes the pictures in file order.
 * DescriptionReader converts the attributes and reports a bad one while giving a fallback, so a
 * single bad attribute does not cost the whole movie. An unreadable file, a missing <movie>
 * element or a missing duration does, and gives nullopt.
 */
#include "framework/fx/FlashMovie.h"

#include "framework/audio/SoundFileLength.h"
#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
// One day, 86,400,000 ms, fits a 32-bit int with room to spare, so adding a picture's negative end
// to the movie's length cannot overflow.
constexpr int kMaxMilliseconds = 24 * 3600 * 1000;

class DescriptionReader {
public:
    explicit DescriptionReader(const str& file) : file_(file) {}

    void Report(const std::string& what) {
        Warn(file_ + ": " + what);
        faulty_ = true;
    }
    bool Faulty() const { return faulty_; }

    // The attribute as a number; `fallback` when absent, reported when not a number.
    float Number(const TXmlNode& node, const char* name, float fallback, const std::string& where) {
        const str text = node.GetAttribute(name);
        if (text.empty()) return fallback;
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        // strtof stops at the first character it cannot use, so the text must be used up to its
        // end: "12px" is refused, not read as 12.
        if (end == text.c_str() || *end != '\0') {
            Report(where + ": " + name + "=\"" + text.std() + "\" is not a number");
            return fallback;
        }
        return value;
    }

    // A time in milliseconds: a number within a day either way, so that it
    // converts to an int; anything else is reported and gives `fallback`.
    int Milliseconds(const TXmlNode& node, const char* name, int fallback, const std::string& where) {
        const float value = Number(node, name, static_cast<float>(fallback), where);
        // strtof also accepts "inf" and "nan", and casting those or a huge value to int is
        // undefined, so both tests come before the cast. Fractions are cut off: 1500.7 gives 1500.
        // Text that is no number was already reported by Number and arrives here as the fallback.
        if (std::isfinite(value) && std::fabs(value) <= static_cast<float>(kMaxMilliseconds)) {
            return static_cast<int>(value);
        }
        Report(where + ": " + name + "=\"" + node.GetAttribute(name).std() + "\" is not a time within a day");
        return fallback;
    }

    // Takes exactly six digits, with or without '#', and sets alpha to 1: "#102030" gives 16/255,
    // 32/255 and 48/255. An absent attribute gives nullopt without a report, and TFlashHost::Draw
    // then fills no background.
    std::optional<TColor> Color(const TXmlNode& node, const char* name) {
        const str text = node.GetAttribute(name);
        if (text.empty()) return std::nullopt;
        const std::string hex = text.std()[0] == '#' ? text.std().substr(1) : text.std();
        if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            Report(std::string("movie: ") + name + "=\"" + text.std() + "\" is not a colour like \"#102030\"");
            return std::nullopt;
        }
        const unsigned long value = std::strtoul(hex.c_str(), nullptr, 16);
        auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xff) / 255.0f; };
        return TColor(channel(16), channel(8), channel(0), 1);
    }

private:
    str file_;
    bool faulty_ = false;
};

// The length of the sound named by "lengthfrom", in whole milliseconds.
std::optional<unsigned> soundLength(const str& name) {
    const auto path = DataPaths::Find(name);
    if (!path) return std::nullopt;
    const auto seconds = ReadSoundFileLength(*path);
    // Written as !(x > 0) so that NaN is refused too, which x <= 0 would let through.
    if (!seconds || !(*seconds > 0) || *seconds * 1000 > kMaxMilliseconds) return std::nullopt;
    return static_cast<unsigned>(*seconds * 1000);
}

}  // namespace

str FlashMovie::DescriptionFile(const str& movieFile) {
    const std::string& name = movieFile.std();
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("/\\");
    // A dot counts as the start of an extension only after the last slash: "Splash/gamelogo.swf"
    // gives "Splash/gamelogo.xml", while "a.b/logo" keeps its full name and gives "a.b/logo.xml".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return str(hasExtension ? name.substr(0, dot) : name) + ".xml";
}

std::optional<FlashMovie> FlashMovie::Load(const str& descriptionFile) {
    TXmlNode document;
    if (!document.ParseFile(descriptionFile)) return std::nullopt;
    DescriptionReader reader(descriptionFile);
    TXmlNode root = document.GetChild("movie");
    if (root.GetName().empty()) {
        reader.Report("the description has no <movie> element");
        return std::nullopt;
    }

    FlashMovie movie;
    const int duration = reader.Milliseconds(root, "duration", 0, "movie");
    // A negative duration counts as none, so the cast to unsigned cannot wrap.
    movie.duration = duration > 0 ? static_cast<unsigned>(duration) : 0;
    const str lengthFrom = root.GetAttribute("lengthfrom");
    if (!lengthFrom.empty()) {
        // A readable sound length wins over the duration attribute, which otherwise stays in
        // force.
        if (auto length = soundLength(lengthFrom)) movie.duration = *length;
    }
    if (movie.duration == 0) {
        reader.Report("movie: no duration (give duration=\"ms\", or lengthfrom=\"a sound\" with duration as the fallback)");
        return std::nullopt;
    }
    movie.background = reader.Color(root, "background");

    const int length = static_cast<int>(movie.duration);
    TXmlNode node;
    int index = 0;
    root.ResetChildren();
    while (root.GetNextChild("picture", &node)) {
        // Counted before the checks, so the number in a report is the picture's place among the
        // <picture> elements even after some were skipped.
        const std::string where = "picture " + std::to_string(++index);
        FlashPicture picture;
        picture.file = node.GetAttribute("file");
        if (picture.file.empty()) {
            reader.Report(where + " has no file");
            continue;
        }
        picture.from = {reader.Number(node, "x", 400, where), reader.Number(node, "y", 300, where)};
        // The target defaults to the starting point, so a picture without tox and toy stands
        // still; zoom falls back to scale below in the same way.
        picture.to = {reader.Number(node, "tox", picture.from.x, where), reader.Number(node, "toy", picture.from.y, where)};
        picture.start = reader.Milliseconds(node, "start", 0, where);
        // A negative end counts back from the movie's end.
        const int end = reader.Milliseconds(node, "end", 0, where);
        // Zero, also the default, means the movie's own end. With a length of 5000, end 0 gives
        // 5000 and end -500 gives 4500.
        picture.end = end > 0 ? end : length + end;
        picture.fadeIn = reader.Milliseconds(node, "fadein", 0, where);
        picture.fadeOut = reader.Milliseconds(node, "fadeout", 0, where);
        picture.opacity = reader.Number(node, "opacity", 1, where);
        picture.scale = reader.Number(node, "scale", 1, where);
        picture.zoom = reader.Number(node, "zoom", picture.scale, where);
        const str blend = node.GetAttribute("blend");
        if (blend == "add") {
            picture.additive = true;
        } else if (!blend.empty() && !(blend == "normal")) {
            // An unknown blend is only reported; the picture is still kept.
            reader.Report(where + ": blend=\"" + blend.std() + "\" is not \"add\" or \"normal\"");
        }
        // Equal times are refused as well, because FramePicture divides by the difference between
        // end and start.
        if (picture.end <= picture.start) {
            reader.Report(where + " ends before it starts");
            continue;
        }
        movie.pictures.push_back(picture);
    }
    return movie;
}
