#include "framework/core/Warning.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {
// Warnings come from the audio decoding thread too.
std::mutex& lock() {
    static std::mutex value;
    return value;
}

void writeLine(const str& message) {
    const std::string line = message.std() + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}
}  // namespace

void Warn(const str& message) {
    const std::lock_guard<std::mutex> guard(lock());
    writeLine(message);
}

bool WarnOnce(const str& key, const str& message) {
    static std::set<std::string> warned;
    const std::lock_guard<std::mutex> guard(lock());
    if (!warned.insert(key.std()).second) return false;
    writeLine(message);
    return true;
}
