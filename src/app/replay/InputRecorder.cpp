/*
 * Gathers one frame at a time in frame_ and hands it to the writer. Between Start and Finish a
 * frame runs through BeginFrame, Note for its events, Input, and EndFrame once the scene has
 * ticked.
 */
#include "app/replay/InputRecorder.hpp"

#include "app/replay/ReplayCheck.hpp"
#include "platform/input/TouchInput.hpp"

namespace qm {

bool InputRecorder::Start(const std::string& path, InputRecording header, std::string& error) {
    if (!writer_.Open(path, error)) {
        return false;
    }
    writer_.Header(header);
    recording_ = true;
    return true;
}

void InputRecorder::BeginFrame(float dt) {
    // A fresh frame drops the last one's events and check.
    frame_ = InputRecording::Frame{};
    frame_.dt = dt;
}

void InputRecorder::Note(InputRecording::Event event) {
    frame_.events.push_back(std::move(event));
}

void InputRecorder::Input(glm::vec2 windowSize, const TouchInput& touches, const ControlState& controls) {
    frame_.width = static_cast<int>(windowSize.x);
    frame_.height = static_cast<int>(windowSize.y);
    frame_.touches = touches.Touches();
    frame_.controls = controls;
}

void InputRecorder::EndFrame(Scene& scene) {
    ++frames_;
    // Counted from one: frames 30, 60 and 90 carry a check, the first does not.
    if (frames_ % kCheckEvery == 0) {
        frame_.check = ReplayCheck(scene);
    }
    writer_.Frame(frame_);
}

bool InputRecorder::Finish(std::uint64_t endHash, std::string& error) {
    recording_ = false;
    return writer_.Finish(endHash, frames_, error);
}

} // namespace qm
