/*
 * Walks the arguments once from left to right, filling the options as it goes and stopping at the
 * first error. A result with an error still holds what was read before it, so the options count
 * only when the error is empty. An option with a value consumes the next argument as well.
 */
#include "framework/platform/LaunchOptions.h"

#include <charconv>

namespace {
std::optional<uint64_t> positiveNumber(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Three checks: the error code catches overflow and text that does not start with a digit, the
    // stop position catches trailing text, and zero is refused. "16" gives 16, while "16ms", "",
    // "-1" and "0" give nothing.
    if (error != std::errc() || stop != end || value == 0) return std::nullopt;
    return value;
}
}  // namespace

LaunchOptionsResult ParseLaunchOptions(const std::vector<std::string>& arguments) {
    LaunchOptionsResult result;
    LaunchOptions& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Checked ahead of the branches so that each can read arguments[++i] without a bounds
        // test. A new option that reads a value must be listed here too, or it could read past the
        // end.
        const bool takesValue = option == "--data" || option == "--home" || option == "--driver" ||
                                option == "--step" || option == "--frames" || option == "--scale";
        if (takesValue && i + 1 >= arguments.size()) {
            result.error = option + " needs a value";
            return result;
        }
        if (option == "--data") {
            // The next argument is taken whatever it looks like: "--data --headless" makes
            // "--headless" a folder name and leaves headless off.
            options.dataDirs.push_back(arguments[++i]);
        } else if (option == "--home") {
            // A repeat overwrites the earlier value, unlike --data, which collects them.
            options.homeDir = arguments[++i];
        } else if (option == "--driver") {
            options.driverFile = arguments[++i];
        } else if (option == "--step" || option == "--frames") {
            const std::string& value = arguments[++i];
            const auto number = positiveNumber(value);
            if (!number) {
                result.error = option + " needs a positive whole number, not \"" + value + "\"";
                return result;
            }
            (option == "--step" ? options.stepMs : options.frameLimit) = number;
        } else if (option == "--scale") {
            const std::string& value = arguments[++i];
            // Compared as text, so "02" and "2.0" are refused.
            if (value != "1" && value != "2") {
                result.error = "--scale needs 1 or 2, not \"" + value + "\"";
                return result;
            }
            options.pictureScale = value == "2" ? 2 : 1;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--windowed" || option == "--fullscreen") {
            const bool fullscreen = option == "--fullscreen";
            // The optional tells "not asked for" from a mode already chosen: a repeated --windowed
            // passes, and only the opposite option is an error.
            if (options.fullscreen && *options.fullscreen != fullscreen) {
                result.error = "--windowed and --fullscreen exclude each other";
                return result;
            }
            options.fullscreen = fullscreen;
        } else if (option == "--help") {
            // Parsing goes on after this flag, so a later unknown option still gives an error.
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else {
            result.error = "unknown option \"" + option + "\"";
            return result;
        }
    }
    return result;
}

std::string LaunchOptionsUsage() {
    return "usage: umbravale [options]\n"
           "  --data DIR         read the game data from DIR (repeat to lay one folder over another)\n"
           "  --home DIR         keep the player data in DIR\n"
           "  --headless         no window and no sound; draw into memory\n"
           "  --scale 1|2        draw with the 1x or the 2x pictures whatever the window's size\n"
           "                     (headless: at 800x600 or 1600x1200; default 1)\n"
           "  --step MS          advance a virtual clock by MS per frame, never sleep\n"
           "  --frames N         quit after N frames\n"
           "  --driver FILE.lua  run a test driver script\n"
           "  --windowed         play in a window this time\n"
           "  --fullscreen       play full screen this time\n"
           "  --help             print this text\n"
           "  --version          print the version\n";
}
