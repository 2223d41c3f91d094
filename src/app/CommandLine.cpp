#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qm {

namespace {
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

bool ParseSeed(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}
} // namespace

std::string UsageText() {
    return "usage: quillmere [options]\n"
           "  --headless          run the store without a window and print what happens\n"
           "  --seconds N         game seconds to run, then save and quit\n"
           "  --save-dir DIR      where the save lives (default: " +
           DefaultSaveDir() +
           ")\n"
           "  --seed N            seed of the simulation's chance (default 1)\n"
           "  --content DIR       the game's content folder (default: the built-in one)\n"
           "  --help              show this text\n";
}

std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/quillmere";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/quillmere";
    }
    return "quillmere-data";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--seconds" || a == "--save-dir" || a == "--seed" || a == "--content") {
            if (!hasValue) {
                return {std::nullopt, a + " needs a value"};
            }
            const std::string& v = args[++i];
            if (a == "--seconds") {
                double s = 0.0;
                if (!ParseSeconds(v, s)) {
                    return {std::nullopt, "--seconds: '" + v + "' is not a number of seconds"};
                }
                cl.seconds = s;
            } else if (a == "--seed") {
                if (!ParseSeed(v, cl.seed)) {
                    return {std::nullopt, "--seed: '" + v + "' is not a whole number"};
                }
            } else if (v.empty()) {
                return {std::nullopt, a + " needs a folder"};
            } else if (a == "--save-dir") {
                cl.saveDir = v;
            } else {
                cl.contentDir = v;
            }
        } else {
            return {std::nullopt, "unknown option '" + a + "'"};
        }
    }
    return {cl, {}};
}

} // namespace qm
