#pragma once

#include "game/store/CatalogEnums.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::optional<double> seconds; // game seconds to run, then save and quit
    std::string saveDir;           // empty: the user's data folder
    std::uint64_t seed = 1;
    std::string contentDir; // empty: the installed content

    // The window.
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::string screenshot;         // a PNG to write after the last frame
    std::optional<int> frames;      // frames to draw, then quit
    std::optional<int> benchFrames; // frames to time, then report and quit
    // The share of the window's pixels the 3D view is drawn at; 0: what suits the renderer.
    float renderScale = 0.0f;

    // A store run without a player: shelves stocked and priced, the sign turned to open, the
    // counters worked (StoreHand); with benchCustomers the allowance is held at that many.
    bool openStore = false;
    std::optional<int> benchCustomers;
    std::string record; // a replay file to write the run's input into
    // Not in the usage text: the window plays a new store's first day by pushing mouse and key
    // events (FirstDayDriver), writing its screenshots into this folder. For the window tests.
    std::string driveFirstDay;

    // `quillmere replay FILE`: plays a recorded run headless instead of any of the above.
    std::string replay;

    // `quillmere sim`: the store plays itself headless for simDays days.
    bool sim = false;
    int simDays = 1;
    std::string simReport; // an HTML page of the run's figures
    bool simCheck = false; // every rule of the store checked each game second; a broken one fails the run

    // `quillmere packs`: opens packCount packs of one kind with the game's draw and prints what came out.
    bool packs = false;
    CardPackType packType = CardPackType::Basic;
    CardElement packElement = CardElement::Water;
    int packCount = 0;
    bool packsJson = false; // one JSON object of counts instead of the text

    // Screenshots and benchmarks play a fixed script at a fixed step, so they come out the same
    // every time.
    bool Scripted() const { return frames.has_value() || benchFrames.has_value(); }
    bool StoreHanded() const { return openStore || benchCustomers.has_value(); }
};

struct ParseResult {
    std::optional<CommandLine> options; // empty when the arguments are wrong
    std::string error;                  // what was wrong, for the usage message
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/quillmere, else ~/.local/share/quillmere, else ./quillmere-data.
std::string DefaultSaveDir();

} // namespace qm
