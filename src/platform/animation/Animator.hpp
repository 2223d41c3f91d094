#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/animation/AnimatorControllerData.hpp"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qm {

// A character's (or the hands') state machine over its controller data, driven by game time
// after the game's Update and the scheduler. Each frame it takes every transition that is due
// in order of time, carrying the rest of the frame into the state it enters, so the same game
// time gives the same states however it is split into frames. At one instant, transitions from
// any state are tried before those of the current state, each in declaration order, and a
// state that does not loop goes to its next state last.
//
// The current state changes as soon as a transition is taken; the blend the window shows is
// PreviousState() fading out over TransitionProgress(). A new transition may be taken during a
// blend.
//
// A trigger is a one-shot request: the first transition taken on it clears it, and a trigger
// that no transition could take is dropped at the end of that frame's evaluation, so a request
// never fires later in a state it was not meant for. An exit time therefore waits for a bool,
// not for a trigger.
//
// Parameters and states are looked up by name; an unknown name or a value of the wrong type
// is reported in the log and changes nothing.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerData controller);

    // Starts over in the default state with every parameter at its starting value. A problem
    // in the data is reported, and the transitions it touches are left out.
    void SetController(AnimatorControllerData controller);
    const AnimatorControllerData& Controller() const { return data_; }
    // Back to the default state and the starting values (an object returned to its pool).
    void Rebind();
    // Enters the state now, without a blend.
    void Play(const std::string& state);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return parameterIndex_.contains(name); }

    // "" only for a controller without states.
    const std::string& CurrentState() const;
    bool IsInState(const std::string& name) const { return current_ >= 0 && CurrentState() == name; }
    // Clip seconds played in the current state (its speed applied), counting every loop.
    float StateTime() const { return static_cast<float>(stateTime_); }
    // Share of the current clip played: within the current pass for a looping state, held at
    // 1 once a state that does not loop has ended (and 1 for a zero length).
    float NormalizedTime() const;
    bool IsInTransition() const;
    // The state left by the last transition ("" before any).
    const std::string& PreviousState() const;
    // 0 when a transition starts, 1 when its blend is over (or it has none).
    float TransitionProgress() const;
    // Seconds of a state's clip, as the game times its actions; 0 for an unknown state.
    float ClipLength(const std::string& state) const;
    bool HasState(const std::string& name) const { return stateIndex_.contains(name); }

    // Raised with the state's name each time a state is entered through a transition, its
    // end or Play (not for the default state the animator starts in).
    Event<const std::string&> OnStateEntered;

protected:
    void LateUpdate(float dt) override;
    void OnPoolReset() override { Rebind(); }

private:
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float value;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        double duration;
        bool fromAny;
        bool toSelf;
    };
    struct Value {
        AnimatorParameterType type;
        float number; // bools and triggers as 0 or 1
    };
    struct Due {
        const Transition* transition = nullptr;
        double seconds = 0.0;
        // State time of the earliest exit time allowed, whatever the state's speed.
        std::optional<double> exitAt;
    };

    void Compile();
    std::optional<Transition> CompileTransition(const AnimatorTransition& source) const;
    void ResetValues();
    Value* Find(const std::string& name, AnimatorParameterType type);
    const Value* Find(const std::string& name, AnimatorParameterType type) const;
    void Assign(Value& value, float number);

    bool Holds(const Transition& t) const;
    bool Allowed(const Transition& t) const;
    double ExitSeconds(const Transition& t) const;
    template <typename Fn>
    void ForEachCandidate(Fn&& fn) const;
    const Transition* Ready() const;
    Due NextDue() const;
    void Take(const Transition& t);
    void Enter(int state, double blendSeconds);
    void Advance(double seconds);
    bool Waiting(double seconds) const;
    void DropTriggers();

    AnimatorControllerData data_;
    std::unordered_map<std::string, int> stateIndex_;
    std::unordered_map<std::string, int> parameterIndex_;
    std::vector<Value> values_;
    std::vector<std::vector<Transition>> fromState_;
    std::vector<Transition> fromAny_;
    std::vector<Transition> toNext_; // per state: its end, or to = -1
    int default_ = -1;
    int current_ = -1;
    int previous_ = -1;
    double stateTime_ = 0.0;
    double blendSeconds_ = 0.0;
    double blendElapsed_ = 0.0;
    // Set by a frame that found nothing to take; any change of a parameter or the state clears
    // it. While it holds, the candidates allowed are the ones that frame saw, so only the state
    // time reaching waitExitAt_ (the earliest exit time among them) can change the outcome.
    bool waiting_ = false;
    std::optional<double> waitExitAt_;
};

} // namespace qm
