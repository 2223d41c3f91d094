#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // The starting value: bools as 0 or 1, ints as whole numbers.
    float defaultValue = 0.0f;
};

// One clip of a character as the game times it: its length in seconds, whether it loops, its
// playback speed, and for a clip that does not loop the state that follows once it has played
// ("" holds its last pose).
struct AnimatorState {
    AnimatorState(std::string stateName, float seconds, bool loops = true, float playSpeed = 1.0f,
                  std::string nextState = "")
        : name(std::move(stateName)), length(seconds), loop(loops), speed(playSpeed),
          next(std::move(nextState)) {}

    std::string name;
    float length = 0.0f;
    bool loop = true;
    float speed = 1.0f;
    std::string next;
};

enum class AnimatorConditionMode { Trigger, BoolIs, FloatGreater, FloatLess, IntEquals, IntNotEquals };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float value = 0.0f; // the bool (0 or 1), the threshold or the whole number compared with

    static AnimatorCondition Trigger(std::string name);
    static AnimatorCondition Bool(std::string name, bool is);
    static AnimatorCondition Greater(std::string name, float than);
    static AnimatorCondition Less(std::string name, float than);
    static AnimatorCondition IntEquals(std::string name, int value);
    static AnimatorCondition IntNotEquals(std::string name, int value);
};

// Taken when all its conditions hold and, with an exit time, once the source state has
// played that share of its length (1 is its end). The duration is the blend the window shows.
// A transition from any state does not re-enter the current state unless toSelf is set.
struct AnimatorTransition {
    std::string from; // empty when fromAnyState
    bool fromAnyState = false;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0.0f;
    bool toSelf = false;

    AnimatorTransition& When(AnimatorCondition condition);
    AnimatorTransition& ExitTime(float normalized);
    AnimatorTransition& Duration(float seconds);
    AnimatorTransition& ToSelf(bool allowed = true);
};

// A character's controller as data: parameters, states, transitions and the state it starts
// in (the first state when none is named). Built in code with the Add methods (the returned
// references hold until the next Add) or read from JSON:
//
//   { "default": "Idle",
//     "parameters": [ { "name": "Walk", "type": "trigger" },
//                     { "name": "Walking", "type": "bool", "default": false } ],
//     "states": [ { "name": "Idle", "length": 2.0 },
//                 { "name": "Cheer", "length": 2.43, "loop": false, "next": "Idle" } ],
//     "transitions": [ { "anyState": true, "to": "Cheer", "conditions": [ { "parameter": "Cheer" } ] },
//                      { "from": "Idle", "to": "Walk", "duration": 0.2,
//                        "conditions": [ { "parameter": "Walking", "equals": true } ] } ] }
//
// A condition names its parameter and, by the parameter's type: nothing (trigger), "equals"
// (bool or int), "notEquals" (int), "greater" or "less" (float). A state may also give
// "loop", "speed" and "next"; a transition "exitTime", "duration" and "toSelf".
class AnimatorControllerData {
public:
    AnimatorControllerData& AddTrigger(std::string name);
    AnimatorControllerData& AddBool(std::string name, bool initial = false);
    AnimatorControllerData& AddInt(std::string name, int initial = 0);
    AnimatorControllerData& AddFloat(std::string name, float initial = 0.0f);
    AnimatorState& AddState(AnimatorState state);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    // The usual gesture of a character: a trigger and a state of the same name, entered from
    // any state when the trigger is set. A gesture that does not loop replays when triggered
    // again while it plays; a looping one carries on.
    AnimatorControllerData& AddTriggerState(const std::string& name, float length, bool loop,
                                            std::string next = "", float blendSeconds = 0.0f);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    // The named default, or the first state.
    const std::string& DefaultState() const;
    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;

    // The first problem ("field: what is wrong"), or "" when the controller is sound.
    std::string Validate() const;

    // Either a sound controller or the first problem in error ("field: what is wrong").
    static std::optional<AnimatorControllerData> FromJson(const nlohmann::json& json, std::string& error);
    // As FromJson, with the problem prefixed by the file ("file: field: what is wrong").
    static std::optional<AnimatorControllerData> LoadFile(const std::filesystem::path& file,
                                                          std::string& error);

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

} // namespace qm
