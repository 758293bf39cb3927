#include "framework/data/StringTable.h"

#include "framework/core/Warning.h"
#include "framework/data/XmlNode.h"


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
}  // namespace

TStringTable* TStringTable::GetInstance() {
    static TStringTable instance;
    return &instance;
}

bool TStringTable::LoadStringTable(const str& file) {
    texts_.clear();
    return ReadFile(file);
}

bool TStringTable::MergeStringTable(const str& file) { return ReadFile(file); }

bool TStringTable::ReadFile(const str& file) {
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
    return substitute(hit->second, arguments);
}

bool TStringTable::HasString(const str& id) const { return texts_.count(id) > 0; }
