#pragma once

#include "app/replay/InputRecording.hpp"
#include "app/replay/ReplayFile.hpp"

#include <glm/vec2.hpp>
#include <string>

namespace qm {

class Scene;
class TouchInput;

// Writes a window run's input to a replay file as it is played: the window reports each
// frame's step, its window-side events, and then the touches and controls exactly as the game
// is about to see them.
class InputRecorder {
public:
    // Frames between state-hash checks in the file.
    static constexpr int kCheckEvery = 30;

    // Writes the header (seed, window, content, the store at the start); false with the
    // reason when the file cannot be written.
    bool Start(const std::string& path, InputRecording header, std::string& error);
    bool Recording() const { return recording_; }

    void BeginFrame(float dt);
    void Note(InputRecording::Event event);
    void Input(glm::vec2 windowSize, const TouchInput& touches, const ControlState& controls);
    // After the scene ticked: writes the frame, with a check every kCheckEvery frames.
    void EndFrame(Scene& scene);
    // The end hash written; false when the file could not be finished.
    bool Finish(std::uint64_t endHash, std::string& error);

private:
    ReplayWriter writer_;
    InputRecording::Frame frame_;
    int frames_ = 0;
    bool recording_ = false;
};

} // namespace qm
