#include "framework/data/StringTable.h"

#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"

#include <cstdlib>
#include <fstream>
#include <vector>


namespace {
str substitute(const str& text, const str* arguments[5]) {
    std::string result;
    const std::string& in = text.std();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '%' && i + 1 < in.size()) {
            const char next = in[i + 1];
            if (next >= '1' && next <= '5') {
                result += arguments[next - '1']->std();
                ++i;
                continue;
            }
            if (next == '%') {
                result += '%';
                ++i;
                continue;
            }
        }
        result += in[i];
    }
    return str(std::move(result));
}

// Lines break and join at spaces, and inline pictures (<img> tags) leave
// nothing of themselves in a drawn line, so marked texts are compared
// without either.
std::string comparable(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<' && text.compare(i, 4, "<img") == 0) {
            const size_t end = text.find('>', i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') result += c;
    }
    return result;
}

void collectContents(const TXmlNode& node, std::vector<str>* texts) {
    TXmlNode child = node;
    child.ResetChildren();
    TXmlNode entry;
    bool any = false;
    while (child.GetNextChild("", &entry)) {
        any = true;
        collectContents(entry, texts);
    }
    if (!any) texts->push_back(node.GetContent());
}
}  // namespace

TStringTable* TStringTable::GetInstance() {
    static TStringTable instance;
    return &instance;
}

bool TStringTable::LoadStringTable(const str& file) {
    texts_.clear();
    unmarkedIds_.clear();
    return ReadFile(file);
}

bool TStringTable::MergeStringTable(const str& file) { return ReadFile(file); }

bool TStringTable::ReadFile(const str& file, bool local) {
    TXmlNode document;
    if (!document.ParseFile(file)) return false;
    TXmlNode root = document.GetChild("strings");
    if (root.GetName().empty()) {
        Warn("strings: " + file + ": no <strings> root element");
        return false;
    }
    int withoutId = 0;
    TXmlNode entry;
    while (root.GetNextChild("string", &entry)) {
        const str id = entry.GetAttribute("id");
        if (id.empty()) {
            ++withoutId;
            continue;
        }
        texts_[id] = entry.GetContent();
        if (local)
            unmarkedIds_.erase(id);
        else
            unmarkedIds_.insert(id);
    }
    if (withoutId > 0) {
        Warn(str::format("strings: %s: %d <string> element(s) without an id skipped", file.c_str(), withoutId));
    }
    return true;
}

str TStringTable::GetString(const str& id, const str& a1, const str& a2, const str& a3, const str& a4,
                            const str& a5) const {
    const auto hit = texts_.find(id);
    if (hit == texts_.end()) {
        WarnOnce("strings: missing " + id, "strings: no text for id \"" + id + "\"");
        return id;
    }
    const str* arguments[5] = {&a1, &a2, &a3, &a4, &a5};
    str text = substitute(hit->second, arguments);
    if (IsMarking() && unmarkedIds_.count(id) == 0) marked_.insert(comparable(text.std()));
    return text;
}

str TStringTable::GetStringOr(const str& id, const str& fallback) const {
    return HasString(id) ? GetString(id) : fallback;
}

bool TStringTable::HasString(const str& id) const { return texts_.count(id) > 0; }

bool TStringTable::LoadLocalStringTable(const str& file) {
    localFiles_ = {file};
    texts_.clear();
    unmarkedIds_.clear();
    return ReadLocalFile(file);
}

bool TStringTable::MergeLocalStringTable(const str& file) {
    localFiles_.push_back(file);
    return ReadLocalFile(file);
}

bool TStringTable::ReadLocalFile(const str& file) {
    const str local = LocalFile(file);
    return ReadFile(local, language_.empty() || local != file);
}

void TStringTable::SetLanguage(const str& language) {
    language_ = language;
    if (localFiles_.empty()) return;
    texts_.clear();
    unmarkedIds_.clear();
    for (const str& file : localFiles_) ReadLocalFile(file);
}

str TStringTable::LocalFile(const str& file) {
    if (language_.empty()) return file;
    const std::string& name = file.std();
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const str local = hasExtension ? str(name.substr(0, dot) + language_.std() + name.substr(dot))
                                   : str(name + language_.std());
    if (!DataPaths::Find(local)) return file;
    if (IsMarking()) MarkFileTexts(local);
    return local;
}

bool TStringTable::IsMarking() {
    const char* value = std::getenv("UMBRAVALE_MARK_STRINGS");
    return value && std::string(value) == "1";
}

void TStringTable::Mark(const str& text) {
    if (IsMarking()) marked_.insert(comparable(text.std()));
}

bool TStringTable::IsMarked(const str& line) const {
    const std::string wanted = comparable(line.std());
    if (wanted.empty()) return true;
    for (const std::string& text : marked_)
        if (text.find(wanted) != std::string::npos) return true;
    return false;
}

void TStringTable::MarkFileTexts(const str& file) {
    const std::string& name = file.std();
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) {
        TXmlNode document;
        if (!document.ParseFile(file)) return;
        std::vector<str> texts;
        collectContents(document, &texts);
        for (const str& text : texts) Mark(text);
        return;
    }
    const auto path = DataPaths::Find(file);
    if (!path) return;
    std::ifstream in(*path);
    std::string line;
    while (std::getline(in, line)) Mark(str(line));
}
