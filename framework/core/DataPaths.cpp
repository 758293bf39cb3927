/*
 * Turns game names into paths on disk. A name is split into parts, with ".." rejected, and the
 * parts are looked up below each root in order until one has a hit. Player names skip that search
 * and are built straight below the home folder. The roots and the home folder are shared by the
 * whole program, so both setters belong before the first lookup.
 */
#include "framework/core/DataPaths.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::vector<fs::path>& roots() {
    static std::vector<fs::path> value;
    return value;
}

fs::path& home() {
    static fs::path value;
    return value;
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits a game data name into components, refusing anything that could climb
// out of the data root.
std::optional<std::vector<std::string>> components(const std::string& name) {
    std::vector<std::string> parts;
    std::string part;
    // The added slash ends the last part, so the same branch stores it. Empty and "." parts
    // vanish: "/a/./b" gives a and b, which keeps the result relative to the root.
    for (char c : name + "/") {
        if (c == '/' || c == '\\') {
            if (part == "..") return std::nullopt;
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// Tries the name as written first, which takes a single check. Failing that, it walks down part by
// part and scans a folder only where the exact spelling is missing.
std::optional<fs::path> findUnder(const fs::path& root, const std::vector<std::string>& parts) {
    std::error_code ec;
    fs::path exact = root;
    for (const auto& p : parts) exact /= p;
    if (fs::exists(exact, ec)) return exact;

    fs::path current = root;
    for (const auto& p : parts) {
        fs::path next = current / p;
        if (!fs::exists(next, ec)) {
            bool found = false;
            // With ec passed, a folder that cannot be opened gives an empty loop instead of an
            // exception.
            for (const auto& entry : fs::directory_iterator(current, ec)) {
                if (equalsIgnoreCase(entry.path().filename().string(), p)) {
                    next = entry.path();
                    found = true;
                    break;
                }
            }
            if (!found) return std::nullopt;
        }
        current = next;
    }
    return current;
}
}  // namespace

void DataPaths::SetDataRoots(std::vector<fs::path> value) { roots() = std::move(value); }
const std::vector<fs::path>& DataPaths::DataRoots() { return roots(); }
void DataPaths::SetHome(fs::path value) { home() = std::move(value); }
const fs::path& DataPaths::Home() { return home(); }

std::optional<fs::path> DataPaths::Find(const str& name) {
    const auto parts = components(name.std());
    if (!parts) return std::nullopt;
    for (const auto& root : roots()) {
        if (auto hit = findUnder(root, *parts)) return hit;
    }
    return std::nullopt;
}

std::optional<fs::path> DataPaths::FindWithExtensions(const str& name,
                                                      const std::vector<const char*>& extensions) {
    // Any dot in the last part counts: "v1.2" is tried as it stands, then with each entry
    // appended. "door" is tried only with the entries, which must carry their own dot.
    if (fs::path(name.std()).has_extension()) {
        if (auto hit = Find(name)) return hit;
    }
    for (const char* ext : extensions) {
        if (auto hit = Find(name + ext)) return hit;
    }
    return std::nullopt;
}

bool DataPaths::IsPlayerFile(const str& name) {
    return name.std().rfind("common:", 0) == 0;
}

std::optional<fs::path> DataPaths::PlayerFile(const str& name) {
    if (!IsPlayerFile(name)) return std::nullopt;
    // Skips the 7 characters of "common:". With nothing after them there are no parts, and so no
    // file.
    const auto parts = components(name.substr(7).std());
    if (!parts) return std::nullopt;
    fs::path result = home() / "common";
    for (const auto& p : *parts) result /= p;
    return result;
}

fs::path DataPaths::Resolve(const str& name) {
    if (IsPlayerFile(name)) return PlayerFile(name).value_or(home() / "common");
    if (auto hit = Find(name)) return *hit;
    // Nothing exists under this name, so the path points into the first root. A name that
    // components refuses gives the root itself.
    const auto parts = components(name.std());
    fs::path result = roots().empty() ? fs::path(".") : roots().front();
    if (parts) {
        for (const auto& p : *parts) result /= p;
    }
    return result;
}
