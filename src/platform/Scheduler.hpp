#pragma once

#include "platform/Easing.hpp"

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace qm {

class Transform;

// Handle of a delayed call or tween; kNoTween means none.
using TweenId = int;
inline constexpr TweenId kNoTween = -1;

class Scheduler;

// Returned when a tween is made; configures it until the next Advance. Every setter is a
// no-op when the tween is already gone.
class TweenRef {
public:
    TweenRef(Scheduler* scheduler, TweenId id) : scheduler_(scheduler), id_(id) {}
    TweenRef& SetEase(Ease ease);
    TweenRef& SetDelay(float seconds);
    // Game time (default) or real time, unaffected by the time scale.
    TweenRef& SetRealTime(bool realTime = true);
    // The object whose return to the pool (or CancelTarget) stops this tween.
    TweenRef& SetTarget(const void* target);
    // Plays forward then backward; loops counts one-way passes, -1 forever.
    TweenRef& SetPingPong(int loops = -1);
    // Restarts from the beginning; loops counts passes, -1 forever.
    TweenRef& SetRepeat(int loops = -1);
    // Called every step with the eased progress (after the tween has applied its value).
    TweenRef& OnStep(std::function<void(float)> step);
    TweenRef& OnComplete(std::function<void()> done);
    TweenId Id() const { return id_; }
    operator TweenId() const { return id_; } // NOLINT(google-explicit-constructor)

private:
    Scheduler* scheduler_;
    TweenId id_;
};

// Delayed calls and tweens, advanced once per frame by the scene. Callbacks may start and
// cancel other tweens (or themselves) while the scheduler runs them.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs fn after the delay (0 runs it at the next Advance).
    TweenId DelayedCall(float seconds, std::function<void()> fn, const void* target = nullptr,
                        bool realTime = false);

    TweenRef Value(float from, float to, float duration, std::function<void(float)> apply);
    TweenRef Value(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> apply);
    // Colours are linear RGBA mixes.
    TweenRef Color(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> apply);
    // Opacity of anything with an alpha: read once when the tween begins, written every step.
    TweenRef Alpha(std::function<float()> get, std::function<void(float)> set, float to, float duration);

    // Transform tweens start from the pose at the moment they begin (after any delay) and
    // target the transform's GameObject unless told otherwise.
    TweenRef Move(Transform& t, glm::vec3 to, float duration);
    TweenRef MoveLocal(Transform& t, glm::vec3 to, float duration);
    TweenRef MoveLocalY(Transform& t, float to, float duration);
    TweenRef Rotate(Transform& t, glm::quat to, float duration); // world rotation, slerp
    TweenRef RotateLocal(Transform& t, glm::quat to, float duration);
    TweenRef Scale(Transform& t, glm::vec3 to, float duration);

    bool IsRunning(TweenId id) const;
    // Stops a tween or call; with runCompletion its completion callback runs now.
    void Cancel(TweenId id, bool runCompletion = false);
    // Stops everything aimed at the target.
    void CancelTarget(const void* target, bool runCompletion = false);
    // The same for several targets in one pass (an object with all its parts).
    void CancelTargets(const std::vector<const void*>& targets, bool runCompletion = false);
    void CancelAll();

    void Advance(float gameDelta, float realDelta);
    std::size_t LiveCount() const;

private:
    friend class TweenRef;
    struct Item;
    struct Impl;
    Item* Find(TweenId id);
    TweenId Add(std::unique_ptr<Item> item);
    void Retarget(Item& item, const void* target);
    std::unique_ptr<Impl> impl_;
};

} // namespace qm
