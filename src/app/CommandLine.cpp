/*
 * Turns the program's arguments into a CommandLine, or into an error text without options when
 * something is wrong. ParseCommandLine looks at the first argument: replay, sim and packs go to
 * loops of their own with a short list of allowed flags, and the rest is read as window or
 * headless options. The loops share Apply, which checks one value and stores it; an empty string
 * from it means success. Rules that join several flags are tested after the loop, because flags
 * may come in any order. The first error ends the parse and drops what was read so far.
 */
#include "app/CommandLine.hpp"

#include "render/RenderQuality.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace qm {

namespace {

// Used when --screenshot comes without --frames. The usage text spells out the same 200, so the
// two must change together.
constexpr int kDefaultScreenshotFrames = 200;
constexpr int kMaxFrames = 10'000'000;
// The error text in Apply repeats both window limits as plain digits (64 to 16384), so a change
// here needs one there.
constexpr int kMaxWindowSide = 16384;
constexpr int kMinWindowSide = 64;

// Takes the whole text or nothing: ptr must reach the end, so "5s" fails, and so does an empty
// text, in which from_chars finds no number. from_chars accepts "inf" and "nan", which isfinite
// turns away. Zero passes.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

// Covers the full range of 64 unsigned bits. from_chars reads no minus sign into an unsigned type,
// so "-1" is an error instead of a huge seed, and a number too large for 64 bits fails through ec
// with out left as it was.
bool ParseSeed(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Both limits are inclusive. A number outside them has already been written to out when the test
// fails, so out may be used only after a true result; with low 1 and high 1000, "1001" returns
// false and leaves 1001 behind.
bool ParseCount(const std::string& text, int low, int high, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty() && out >= low && out <= high;
}

// The flags of the window and headless run that take the next argument as their value. A new one
// needs an entry here and a branch in Apply; without the branch, its value would land in
// contentDir, the last case there.
constexpr std::array<std::string_view, 13> kValued = {
    "--seconds",         "--save-dir",     "--seed",           "--content",      "--screenshot",
    "--frames",          "--width",        "--height",         "--bench-frames", "--record",
    "--bench-customers", "--render-scale", "--drive-first-day"};
constexpr int kMaxBenchCustomers = 1000;

// Compares whole names, so a shortened flag or the form --seed=5 is not found and ends as an
// unknown option.
bool TakesValue(const std::string& flag) {
    for (std::string_view known : kValued) {
        if (known == flag) {
            return true;
        }
    }
    return false;
}

// Applies one flag with its value; returns what was wrong, or "".
std::string Apply(CommandLine& cl, const std::string& a, const std::string& v) {
    // The numeric flags come first and report an empty value in their own words. A repeated flag
    // overwrites the earlier value: after "--seed 3 --seed 7" the seed is 7.
    if (a == "--seconds") {
        double s = 0.0;
        if (!ParseSeconds(v, s)) {
            return "--seconds: '" + v + "' is not a number of seconds";
        }
        cl.seconds = s;
    } else if (a == "--seed") {
        if (!ParseSeed(v, cl.seed)) {
            return "--seed: '" + v + "' is not a whole number";
        }
    } else if (a == "--frames" || a == "--bench-frames") {
        // Read into a local, since the target is an optional that must stay unset unless the value
        // is good: whether frames or benchFrames is set decides later what kind of run this is.
        // The ternary below picks the field to assign.
        int n = 0;
        if (!ParseCount(v, 1, kMaxFrames, n)) {
            return a + ": '" + v + "' is not a number of frames";
        }
        (a == "--frames" ? cl.frames : cl.benchFrames) = n;
    } else if (a == "--bench-customers") {
        int n = 0;
        if (!ParseCount(v, 1, kMaxBenchCustomers, n)) {
            return a + ": '" + v + "' is not a number of customers (1 to 1000)";
        }
        cl.benchCustomers = n;
    } else if (a == "--width" || a == "--height") {
        int n = 0;
        if (!ParseCount(v, kMinWindowSide, kMaxWindowSide, n)) {
            return a + ": '" + v + "' is not a window size in pixels (64 to 16384)";
        }
        (a == "--width" ? cl.width : cl.height) = n;
    } else if (a == "--render-scale") {
        // Checked as a double against the limits of RenderQuality and narrowed to float
        // afterwards. The field's default of 0 leaves the choice to the renderer.
        double scale = 0.0;
        // A number of seconds and a share are read alike: a finite number, not below zero.
        if (!ParseSeconds(v, scale) || scale < RenderQuality::kMinScale || scale > RenderQuality::kMaxScale) {
            return a + ": '" + v + "' is not a share of the window from 0.25 to 1";
        }
        cl.renderScale = static_cast<float>(scale);
    } else if (v.empty()) {
        // From here on the value is a path. Testing for empty once, ahead of the path branches,
        // keeps an empty path from being stored, which would look the same as a flag that was not
        // given.
        return a + " needs " + (a == "--screenshot" || a == "--record" ? "a file" : "a folder");
    } else if (a == "--record") {
        cl.record = v;
    } else if (a == "--drive-first-day") {
        cl.driveFirstDay = v;
    } else if (a == "--save-dir") {
        cl.saveDir = v;
    } else if (a == "--screenshot") {
        cl.screenshot = v;
    } else {
        // What is left is --content, provided the callers pass on just the flags they have checked
        // by name.
        cl.contentDir = v;
    }
    return {};
}

// `replay FILE` takes the save folder and the content folder, nothing that needs a window.
ParseResult ParseReplay(const std::vector<std::string>& args) {
    CommandLine cl;
    // The file must come straight after the word replay. A leading '-' is taken for an option, so
    // "replay --save-dir x" reports the missing file instead of playing one named --save-dir; a
    // file whose name does start with a dash can be given as ./-name.
    if (args.size() < 2 || args[1].empty() || args[1][0] == '-') {
        return {std::nullopt, "replay needs a replay file"};
    }
    cl.replay = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.help = true;
            continue;
        }
        // Apply knows many more flags than a replay takes, so the name is checked before the call.
        if (a != "--save-dir" && a != "--content") {
            return {std::nullopt, "replay takes only --save-dir and --content, not '" + a + "'"};
        }
        if (i + 1 >= args.size()) {
            return {std::nullopt, a + " needs a value"};
        }
        // The increment steps over the value, so that the loop does not read it as a flag on its
        // next turn.
        if (std::string error = Apply(cl, a, args[++i]); !error.empty()) {
            return {std::nullopt, error};
        }
    }
    return {cl, {}};
}

constexpr int kMaxSimDays = 100000;

// `sim --days N [--seed S] [--save-dir DIR] [--report FILE] [--content DIR]`, nothing that
// needs a window.
ParseResult ParseSim(const std::vector<std::string>& args) {
    // A run without --days keeps the default of one day from CommandLine.
    CommandLine cl;
    cl.sim = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.help = true;
            continue;
        }
        if (a == "--check") {
            cl.simCheck = true;
            continue;
        }
        if (a != "--days" && a != "--seed" && a != "--save-dir" && a != "--report" && a != "--content") {
            return {std::nullopt,
                    "sim takes only --days, --seed, --save-dir, --report, --content and --check, not '" + a +
                        "'"};
        }
        if (i + 1 >= args.size()) {
            return {std::nullopt, a + " needs a value"};
        }
        const std::string& v = args[++i];
        if (a == "--days") {
            // Written straight into the options; a number out of range may land there too, but the
            // error returned next drops cl.
            if (!ParseCount(v, 1, kMaxSimDays, cl.simDays)) {
                return {std::nullopt, "--days: '" + v + "' is not a number of days (1 to 100000)"};
            }
        } else if (a == "--report") {
            if (v.empty()) {
                return {std::nullopt, "--report needs a file"};
            }
            cl.simReport = v;
        } else if (std::string error = Apply(cl, a, v); !error.empty()) {
            return {std::nullopt, error};
        }
    }
    // Tested after the loop so that "--check --save-dir x" and "--save-dir x --check" get the same
    // answer.
    if (cl.simCheck && !cl.saveDir.empty()) {
        // The checked run saves and reloads its store every morning; a player's save is no place for that.
        return {std::nullopt, "--check keeps its store in memory: leave out --save-dir"};
    }
    return {cl, {}};
}

constexpr int kMaxPacks = 1'000'000;

// `packs --type T [--element E] --count N [--seed S] [--json] [--content DIR]`. A Basic pack draws
// by its element, so it needs one; the other packs ignore it.
std::string ApplyPacks(CommandLine& cl, const std::string& a, const std::string& v, bool& typed,
                       bool& element) {
    // Reads the flags that belong to packs alone and hands the rest to Apply. packType and
    // packElement have defaults (Basic and Water), so their values can't tell whether the user
    // gave them; typed and element carry that to the checks in ParsePacks.
    if (a == "--type") {
        const std::optional<CardPackType> type = CardPackTypeFromString(v);
        if (!type) {
            return "--type: '" + v + "' is not a pack type (Basic, Primordial, Ghost or Ultimate)";
        }
        cl.packType = *type;
        typed = true;
    } else if (a == "--element") {
        const std::optional<CardElement> e = CardElementFromString(v);
        if (!e) {
            return "--element: '" + v +
                   "' is not a card element (Water, Fire, Air, Earth, Electric, Ice, Cosmos or Crystal)";
        }
        cl.packElement = *e;
        element = true;
    } else if (a == "--count") {
        if (!ParseCount(v, 1, kMaxPacks, cl.packCount)) {
            return "--count: '" + v + "' is not a number of packs (1 to 1000000)";
        }
    } else {
        return Apply(cl, a, v);
    }
    return {};
}

ParseResult ParsePacks(const std::vector<std::string>& args) {
    CommandLine cl;
    cl.packs = true;
    bool typed = false;
    bool element = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.help = true;
            continue;
        }
        if (a == "--json") {
            cl.packsJson = true;
            continue;
        }
        if (a != "--type" && a != "--element" && a != "--count" && a != "--seed" && a != "--content") {
            return {std::nullopt,
                    "packs takes only --type, --element, --count, --seed, --json and --content, not '" + a +
                        "'"};
        }
        if (i + 1 >= args.size()) {
            return {std::nullopt, a + " needs a value"};
        }
        if (std::string error = ApplyPacks(cl, a, args[++i], typed, element); !error.empty()) {
            return {std::nullopt, error};
        }
    }
    // Help comes before the required flags, so "packs --help" succeeds without --type and --count.
    // A bad flag or value still fails, since the loop has read all the arguments by now.
    if (cl.help) {
        return {cl, {}};
    }
    // A count of 0 can only be the default, as ParseCount accepts nothing below 1.
    if (!typed || cl.packCount == 0) {
        return {std::nullopt, "packs needs --type and --count"};
    }
    if (cl.packType == CardPackType::Basic && !element) {
        return {std::nullopt, "a Basic pack draws by its element: give --element"};
    }
    return {cl, {}};
}
} // namespace

std::string UsageText() {
    // The adjacent literals join into two blocks around the call, so the default folder shown is
    // the one this user's environment gives. The numbers in the text (1280, 720, 200, 0.25) are
    // typed by hand and must follow the defaults and limits in the code.
    return "usage: quillmere [options]\n"
           "       quillmere replay FILE [--save-dir DIR] [--content DIR]\n"
           "       quillmere sim --days N [--seed S] [--save-dir DIR] [--report FILE.html] [--check]\n"
           "       quillmere packs --type T [--element E] --count N [--seed S] [--json]\n"
           "  --headless          run the store without a window and print what happens\n"
           "  --seconds N         game seconds to run, then save and quit\n"
           "  --save-dir DIR      where the save lives (default: " +
           DefaultSaveDir() +
           ")\n"
           "  --seed N            seed of the simulation's chance (default 1)\n"
           "  --content DIR       the game's content folder (default: the built-in one)\n"
           "  --fullscreen        open the window full screen (F11 switches while playing)\n"
           "  --render-scale S    draw the 3D view at S (0.25 to 1) of the window's pixels and stretch it\n"
           "                      (default: 1 on a graphics card, less on a software renderer)\n"
           "  --width N           window width in pixels (default 1280)\n"
           "  --height N          window height in pixels (default 720)\n"
           "  --screenshot FILE   write the last frame as a PNG, then quit (200 frames unless --frames)\n"
           "  --frames N          draw N frames of a fixed walk through the store, then quit\n"
           "  --bench-frames N    time N frames of that walk once the store shows (not the loading\n"
           "                      screen) and print the median and 95th percentile\n"
           "  --open-store        stock and price the shelves, open the store and work the counters\n"
           "  --bench-customers N the same, and keep N customers in the store\n"
           "  --record FILE       write the window's input to FILE, to play back with 'replay'\n"
           "  replay FILE         play a recorded run without a window and print its state hash\n"
           "                      (from a new store unless --save-dir holds the recorded save)\n"
           "  sim                 the store plays itself headless: a line per day, then its state hash\n"
           "                      (--days N days, in memory unless --save-dir; --report writes HTML plots;\n"
           "                      --check checks the store's rules every game second, exit 1 if one breaks)\n"
           "  packs               open N card packs of type T (Basic, Primordial, Ghost, Ultimate; a Basic\n"
           "                      pack of element E) with the game's draw and print each rarity's share,\n"
           "                      the foil share, repeats within a pack, the elements and the mean value\n"
           "  --help              show this text\n"
           "In the window: WASD or the arrow keys walk, the mouse looks (the cursor is captured while\n"
           "walking), a left click or E uses what the crosshair is on, holding either (or the right\n"
           "button) holds, Esc leaves the current mode, Tab frees the cursor for the on-screen buttons;\n"
           "carrying a box the held left button stocks the aimed slot and the right one takes, F opens\n"
           "or closes it, G throws; moving a piece a left click sets it down, right click or R turns it;\n"
           "on a screen (the computer, the counter, prices) the cursor is free and the wheel scrolls.\n"
           "A touch screen: drag on the right half to look, on the left half to walk, tap to use.\n";
}

std::string DefaultSaveDir() {
    // A relative XDG_DATA_HOME is passed over, as the XDG base directory rules ask, and HOME is
    // tried next. An empty value fails the same test, its first character being the terminating
    // zero.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/quillmere";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/quillmere";
    }
    // With neither variable usable, the save goes to a folder relative to the working directory.
    return "quillmere-data";
}

// Expects the arguments without the program's own name. The mode words count in first place only:
// "sim --seed 5" is a simulation, while "--seed 5 sim" fails with the unknown option 'sim'.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "replay") {
        return ParseReplay(args);
    }
    if (!args.empty() && args[0] == "sim") {
        return ParseSim(args);
    }
    if (!args.empty() && args[0] == "packs") {
        return ParsePacks(args);
    }
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--open-store") {
            cl.openStore = true;
        } else if (TakesValue(a)) {
            if (i + 1 >= args.size()) {
                return {std::nullopt, a + " needs a value"};
            }
            // The next argument is the value whatever it looks like, so "--seed --headless"
            // reports that '--headless' is not a whole number.
            if (std::string error = Apply(cl, a, args[++i]); !error.empty()) {
                return {std::nullopt, error};
            }
        } else {
            return {std::nullopt, "unknown option '" + a + "'"};
        }
    }
    // These options draw to the window or read its input. --open-store and --bench-customers are
    // missing from the test, so they may go with --headless.
    if (cl.headless &&
        (!cl.screenshot.empty() || cl.frames || cl.benchFrames || cl.fullscreen || !cl.record.empty())) {
        return {std::nullopt, "--screenshot, --frames, --bench-frames, --fullscreen and --record need the "
                              "window, not --headless"};
    }
    // Comes after the headless check, which tests frames as the user gave it. A screenshot is
    // taken after the last frame, so the run needs an end.
    if (!cl.screenshot.empty() && !cl.frames) {
        cl.frames = kDefaultScreenshotFrames;
    }
    return {cl, {}};
}

} // namespace qm
