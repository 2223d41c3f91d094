#pragma once

#include "platform/input/Touch.hpp"
#include "render/ControlState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// What a window run fed the game, frame by frame, so that a headless run can feed the same
// and reach the same store. Everything here is what reached the game after SDL was done
// with it: no raw device events, which could not be replayed without the devices.
struct InputRecording {
    static constexpr int kFormatVersion = 1;

    // Window-side things that change the game other than through touches and controls, in the
    // order they happened within the frame's event polling.
    struct Event {
        enum class Kind { Focus, Unfocus, Text, Backspace, Submit, Scroll };
        Kind kind = Kind::Focus;
        bool focused = false; // Focus: the window gained (true) or lost focus
        std::string text;     // Text: typed UTF-8
        Scroll scroll;        // Scroll: the wheel turned over a point
    };

    struct Frame {
        float dt = 0.0f; // the real seconds the window ticked the scene by
        int width = 0;   // window size in pixels, where touches land
        int height = 0;
        std::vector<Event> events;
        std::vector<Touch> touches; // every touch as the canvas and the game saw it
        ControlState controls;
        // ReplayCheck after this frame, on the frames that carry one; a replay that drifts is
        // caught at the first such frame instead of only at the end.
        std::optional<std::uint64_t> check;
    };

    std::uint64_t seed = 1;
    int width = 0; // the window at the start
    int height = 0;
    std::uint64_t contentHash = 0; // the catalog and store layout the run played
    bool resumed = false;          // started from a saved store rather than a new one
    std::uint64_t startHash = 0;   // the state hash once the scene was built
    std::vector<Frame> frames;
    std::uint64_t endHash = 0; // the state hash after the last frame
};

} // namespace qm
