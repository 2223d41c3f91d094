#pragma once

#include "platform/input/Touch.hpp"

#include <cstddef>
#include <vector>

namespace qm {

// The touches of the current frame. The window (or a test script) calls BeginFrame once per
// frame and then reports what the fingers did; phases and deltas are worked out here, so the
// mouse, real touches and scripted input all look the same to the game.
class TouchInput {
public:
    // Ended and cancelled touches disappear, the others become Stationary until moved again;
    // the frame's scrolls are forgotten.
    void BeginFrame();

    // Puts a touch as given, replacing the one with the same finger id.
    void Push(const Touch& touch);
    // A new finger. A finger that is already down is moved instead.
    void Press(int fingerId, glm::vec2 position);
    // Ignored for a finger that is not down.
    void Move(int fingerId, glm::vec2 position);
    // A release in the frame the finger went down is reported in the next frame, so that
    // every touch is seen as Began once before it is seen as Ended.
    void Release(int fingerId, glm::vec2 position);
    void Cancel(int fingerId);
    // Ends every finger at once, e.g. when the window loses focus.
    void CancelAll();

    // The wheel turned over a point this frame; gone again at the next BeginFrame.
    void AddScroll(const Scroll& scroll) { scrolls_.push_back(scroll); }
    const std::vector<Scroll>& Scrolls() const { return scrolls_; }

    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const Touch* Find(int fingerId) const;

    void SetScreenSize(glm::vec2 pixels) { screenSize_ = pixels; }
    glm::vec2 ScreenSize() const { return screenSize_; }

private:
    struct Finger {
        glm::vec2 frameStart{0.0f}; // where the finger was when the frame began
        bool pendingRelease = false;
        glm::vec2 releasePosition{0.0f};
    };

    int IndexOf(int fingerId) const;
    void MoveTo(std::size_t index, glm::vec2 position);

    std::vector<Touch> touches_;
    std::vector<Finger> fingers_; // parallel to touches_
    std::vector<Scroll> scrolls_;
    glm::vec2 screenSize_{1920.0f, 1080.0f};
};

} // namespace qm
