/*
 * Builds the marked-up text of the three credits columns line by line. ReadFile feeds each line to
 * AddLine, which picks the columns and passes the visible text through ColumnLine. Every path
 * appends exactly one line break to each column, and the side-by-side drawing depends on that.
 */
#include "screens/CreditsColumns.h"

#include "framework/core/QmFile.h"

#include <string>

namespace {
constexpr int kLineBytes = 1024;

str trimmed(const str& text) {
    const std::string& s = text.std();
    const std::size_t first = s.find_first_not_of(" \t");
    // Text of blanks alone becomes empty, which also keeps the npos position out of the substr
    // below.
    if (first == std::string::npos) return str();
    const std::size_t last = s.find_last_not_of(" \t");
    return str(s.substr(first, last - first + 1));
}
}  // namespace

CreditsColumns::CreditsColumns(const str& headingColour, int headingSize)
    : headingOpen_(str::format("<b><font color='%s'  size = '%d'>", headingColour.c_str(), headingSize)),
      left_("\n"),
      right_("\n"),
      centre_("\n") {}

str CreditsColumns::ColourText(const TColor& colour) {
    // Truncation turns 0.5 into 127, written 7f; 1 gives ff.
    return str::format("%02x%02x%02x%02x", static_cast<int>(colour.r * 255), static_cast<int>(colour.g * 255),
                       static_cast<int>(colour.b * 255), static_cast<int>(colour.a * 255));
}

bool CreditsColumns::ReadFile(const str& name) {
    qm_file* file = qm_open(name.c_str(), 1);
    if (!file) return false;
    char buffer[kLineBytes];
    while (qm_gets(file, buffer, kLineBytes)) {
        std::string line(buffer);
        // The line break, when the line has one: a last line without one
        // keeps all its characters.
        if (!line.empty() && line.back() == '\n') line.pop_back();
        AddLine(str(line));
    }
    qm_close(file);
    return true;
}

void CreditsColumns::AddLine(const str& line) {
    // "Role | Name" puts "Role" left, "Name" right and an empty line in the centre. A second bar
    // stays in the right column's text.
    const std::size_t bar = line.find("|");
    if (bar != std::string::npos) {
        left_ += ColumnLine(line.substr(0, bar));
        right_ += ColumnLine(line.substr(bar + 1));
        centre_ += "\n";
    } else {
        left_ += "\n";
        right_ += "\n";
        centre_ += ColumnLine(line);
    }
}

void CreditsColumns::AddEmptyLines(int count) {
    for (int i = 0; i < count; ++i) {
        left_ += "\n";
        right_ += "\n";
        centre_ += "\n";
    }
}

str CreditsColumns::ColumnLine(const str& text) const {
    // Trimming comes before the brackets are replaced, so blanks just inside a bracket are kept.
    const str kept = trimmed(text);
    std::string out;
    for (char c : kept.std()) {
        if (c == '[') {
            out += headingOpen_.std();
        } else if (c == ']') {
            // Closes the tags in the reverse order of headingOpen_. Brackets are replaced one by
            // one without being paired, so the text itself has to balance them.
            out += "</font></b>";
        } else {
            out += c;
        }
    }
    out += '\n';
    return str(out);
}
