/*
 * Keeps the frame's touches in two vectors that share an index, touches_ for the game and fingers_
 * for bookkeeping, so both must grow, shrink and be replaced together. BeginFrame drops finished
 * touches and resets the rest; the calls after it change phases and positions. MoveTo measures
 * from the frame's start, so several moves in one frame add up in the delta.
 */
#include "platform/input/TouchInput.hpp"

namespace qm {

namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

void TouchInput::BeginFrame() {
    scrolls_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (IsOver(touches_[i].phase)) {
            continue;
        }
        touches_[kept] = touches_[i];
        fingers_[kept] = fingers_[i];
        ++kept;
    }
    touches_.resize(kept);
    fingers_.resize(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        Touch& touch = touches_[i];
        Finger& finger = fingers_[i];
        // Must be set before the MoveTo below, which measures from it. A finger pressed at x = 10
        // and released at x = 14 in one frame is reported as Ended in the next, with a delta of 4.
        finger.frameStart = touch.position;
        touch.deltaPosition = glm::vec2(0.0f);
        touch.phase = TouchPhase::Stationary;
        if (finger.pendingRelease) {
            finger.pendingRelease = false;
            touch.phase = TouchPhase::Ended;
            MoveTo(i, finger.releasePosition);
        }
    }
}

void TouchInput::Push(const Touch& touch) {
    // The frame's start is worked back from the given delta, so that a later Move in this frame
    // extends that delta.
    const Finger finger{touch.position - touch.deltaPosition, false, glm::vec2(0.0f)};
    const int index = IndexOf(touch.fingerId);
    if (index < 0) {
        touches_.push_back(touch);
        fingers_.push_back(finger);
        return;
    }
    touches_[static_cast<std::size_t>(index)] = touch;
    fingers_[static_cast<std::size_t>(index)] = finger;
}

void TouchInput::Press(int fingerId, glm::vec2 position) {
    const int index = IndexOf(fingerId);
    if (index >= 0) {
        Move(fingerId, position);
        return;
    }
    touches_.push_back(Touch{fingerId, TouchPhase::Began, position, glm::vec2(0.0f)});
    fingers_.push_back(Finger{position, false, glm::vec2(0.0f)});
}

void TouchInput::Move(int fingerId, glm::vec2 position) {
    const int index = IndexOf(fingerId);
    if (index < 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // Once a finger is up, or its release is waiting for the next frame, later moves must not
    // disturb where it ended.
    if (IsOver(touches_[i].phase) || fingers_[i].pendingRelease) {
        return;
    }
    MoveTo(i, position);
    // A finger that moves in its first frame stays Began, so the game does not miss the start of
    // the touch.
    if (touches_[i].phase != TouchPhase::Began) {
        touches_[i].phase = TouchPhase::Moved;
    }
}

void TouchInput::Release(int fingerId, glm::vec2 position) {
    const int index = IndexOf(fingerId);
    if (index < 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    Touch& touch = touches_[i];
    if (IsOver(touch.phase)) {
        return;
    }
    if (touch.phase == TouchPhase::Began) {
        fingers_[i].pendingRelease = true;
        fingers_[i].releasePosition = position;
        return;
    }
    MoveTo(i, position);
    touch.phase = TouchPhase::Ended;
}

void TouchInput::Cancel(int fingerId) {
    const int index = IndexOf(fingerId);
    if (index < 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // Unlike a release, this takes effect at once even in the first frame, and it overrides a
    // waiting release.
    if (!IsOver(touches_[i].phase)) {
        touches_[i].phase = TouchPhase::Canceled;
        touches_[i].deltaPosition = glm::vec2(0.0f);
        fingers_[i].pendingRelease = false;
    }
}

void TouchInput::CancelAll() {
    for (const Touch& touch : std::vector<Touch>(touches_)) {
        Cancel(touch.fingerId);
    }
}

const Touch* TouchInput::Find(int fingerId) const {
    const int index = IndexOf(fingerId);
    // Points into touches_, so it must not be kept past the next BeginFrame, Press or Push.
    return index < 0 ? nullptr : &touches_[static_cast<std::size_t>(index)];
}

int TouchInput::IndexOf(int fingerId) const {
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i].fingerId == fingerId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TouchInput::MoveTo(std::size_t index, glm::vec2 position) {
    touches_[index].position = position;
    touches_[index].deltaPosition = position - fingers_[index].frameStart;
}

} // namespace qm
