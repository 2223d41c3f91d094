#pragma once

#include "app/CommandLine.hpp"
#include "app/replay/InputRecording.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace qm {

struct Catalog;
class Scene;
class SaveStore;
struct StoreLayout;

struct ReplayOutcome {
    std::uint64_t startHash = 0; // the store once built, before the first frame
    std::uint64_t endHash = 0;   // after the last frame
    int frames = 0;
    int divergedAt = 0;              // the first frame (from 1) whose check differs from the recording, or 0
    std::uint64_t divergedCheck = 0; // ReplayCheck there, and what the recording holds
    std::uint64_t recordedCheck = 0;
    std::string error; // a frame that cannot be played as recorded; playing stops there, unsaved
};

// Plays a recorded window run without a window: the same scene on the same canvas size, ticked
// by the same steps, with the same touches, controls and window events handed to the game in
// the same order as the window handed them. Saves into the store at the end, as the window does.
// afterFrame, when given, sees the scene after every played frame (tests read the store there).
ReplayOutcome PlayRecording(const InputRecording& recording, const Catalog& catalog,
                            const StoreLayout& layout, SaveStore& store,
                            const std::function<void(Scene&)>& afterFrame = {});

// `quillmere replay FILE`: plays the file and prints the state hash it ends in. Exit code 2 for
// a file that is not a replay, 1 for one that does not play back to its recorded end.
int RunReplay(const CommandLine& options);

} // namespace qm
