/*
 * Builds controller data, reads it from JSON and checks it. The builder methods store what they
 * are given without checking, so data made in code and data read from a file go through the same
 * validation afterwards. Reading and checking both stop at the first fault by throwing a Problem
 * whose message starts with the path of the offending field; the public entry points turn it into
 * a string. Parameters are read before transitions, because the type of a parameter decides which
 * fields a condition may have. References between states are checked only once everything is read,
 * so their order in the file is free.
 */
#include "platform/animation/AnimatorControllerData.hpp"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace qm {
namespace {

using Json = nlohmann::json;

// A type of its own, so that Validate and FromJson catch faults in the data and let other
// exceptions, such as running out of memory, pass through.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsNonNegative(float v) {
    // NaN already fails the comparison; isfinite is there to refuse infinity as well.
    return std::isfinite(v) && v >= 0.0f;
}

// --- validation ---------------------------------------------------------------------------

AnimatorParameterType TypeFor(AnimatorConditionMode mode) {
    switch (mode) {
    case AnimatorConditionMode::Trigger:
        return AnimatorParameterType::Trigger;
    case AnimatorConditionMode::BoolIs:
        return AnimatorParameterType::Bool;
    case AnimatorConditionMode::FloatGreater:
    case AnimatorConditionMode::FloatLess:
        return AnimatorParameterType::Float;
    case AnimatorConditionMode::IntEquals:
    case AnimatorConditionMode::IntNotEquals:
        break;
    }
    // Both integer modes end here, and so would a new mode without a case of its own.
    return AnimatorParameterType::Int;
}

// These names are part of the file format as well as of the messages: ReadType compares the "type"
// field with them, so changing one changes which files load.
const char* ParameterTypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return "trigger";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Int:
        break;
    case AnimatorParameterType::Float:
        return "float";
    }
    return "int";
}

// Names must be unique because conditions refer to parameters by name alone and a lookup returns
// the first match.
void CheckParameters(const std::vector<AnimatorParameter>& parameters) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "].name";
        if (parameters[i].name.empty()) {
            throw Problem(where + ": must not be empty");
        }
        if (!seen.insert(parameters[i].name).second) {
            throw Problem(where + ": '" + parameters[i].name + "' is declared twice");
        }
    }
}

// Runs before the transitions are checked, so their lookups meet a list of unique, named states. A
// next state may be declared later in the list, since FindState searches all of it.
void CheckStates(const AnimatorControllerData& data) {
    const auto& states = data.States();
    if (states.empty()) {
        throw Problem("states: a controller needs at least one state");
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& s = states[i];
        const std::string where = "states[" + std::to_string(i) + "].";
        if (s.name.empty()) {
            throw Problem(where + "name: must not be empty");
        }
        if (!seen.insert(s.name).second) {
            throw Problem(where + "name: '" + s.name + "' is declared twice");
        }
        if (!IsNonNegative(s.length)) {
            throw Problem(where + "length: must be a number of seconds, at least 0");
        }
        if (!IsNonNegative(s.speed)) {
            throw Problem(where + "speed: must be at least 0");
        }
        if (!s.next.empty() && s.loop) {
            throw Problem(where + "next: a looping state never ends, so it has no next state");
        }
        if (!s.next.empty() && data.FindState(s.next) == nullptr) {
            throw Problem(where + "next: no state '" + s.next + "'");
        }
    }
    // Without an explicit default this looks up the first state's own name and passes; it fails
    // only for a name that was set and does not exist.
    if (data.FindState(data.DefaultState()) == nullptr) {
        throw Problem("default: no state '" + data.DefaultState() + "'");
    }
}

void CheckCondition(const AnimatorControllerData& data, const AnimatorCondition& c,
                    const std::string& where) {
    const AnimatorParameter* p = data.FindParameter(c.parameter);
    if (p == nullptr) {
        throw Problem(where + "parameter: no parameter '" + c.parameter + "'");
    }
    // An Animator keeps every value as a float and compares it by the condition's mode alone, so a
    // mismatch such as "greater" on a bool has to be caught here.
    if (p->type != TypeFor(c.mode)) {
        throw Problem(where + "parameter: '" + c.parameter + "' is a " + ParameterTypeName(p->type) + ", not a " +
                      ParameterTypeName(TypeFor(c.mode)));
    }
}

void CheckTransition(const AnimatorControllerData& data, const AnimatorTransition& t,
                     const std::string& where) {
    // Exactly one source must be given. The two flags are equal when a state is named without any
    // state, or any state is set without a name; both together or neither is refused.
    if (t.fromAnyState != t.from.empty()) {
        throw Problem(where + "from: give either a source state or any state");
    }
    if (!t.fromAnyState && data.FindState(t.from) == nullptr) {
        throw Problem(where + "from: no state '" + t.from + "'");
    }
    if (data.FindState(t.to) == nullptr) {
        throw Problem(where + "to: no state '" + t.to + "'");
    }
    // Values above 1 are allowed: in a looping state they mean a later pass.
    if (t.exitTime && !IsNonNegative(*t.exitTime)) {
        throw Problem(where + "exitTime: must be at least 0");
    }
    if (!IsNonNegative(t.duration)) {
        throw Problem(where + "duration: must be at least 0");
    }
    for (std::size_t i = 0; i < t.conditions.size(); ++i) {
        CheckCondition(data, t.conditions[i], where + "conditions[" + std::to_string(i) + "].");
    }
}

// --- JSON -----------------------------------------------------------------------------------

void RequireObject(const Json& json, const std::string& where, std::initializer_list<const char*> known) {
    // where is empty only for the top level, which is then called "controller" in the message and
    // adds no prefix to its field names.
    if (!json.is_object()) {
        throw Problem((where.empty() ? "controller" : where) + ": must be an object");
    }
    for (const auto& [key, value] : json.items()) {
        bool found = false;
        for (const char* k : known) {
            found = found || key == k;
        }
        // Most fields are optional and fall back to a default, so a misspelt one would otherwise
        // be ignored without a word. A "lop" in the second state gives "states[1].lop: unknown
        // field".
        if (!found) {
            throw Problem((where.empty() ? "" : where + ".") + key + ": unknown field");
        }
    }
}

// A missing list is a fault here, so callers test for the optional lists first. The result refers
// into json, which has to outlive it.
const Json& RequireArray(const Json& json, const char* key) {
    if (!json.contains(key) || !json.at(key).is_array()) {
        throw Problem(std::string(key) + ": must be a list");
    }
    return json.at(key);
}

std::string ReadString(const Json& json, const char* key, const std::string& where, bool required) {
    if (!json.contains(key)) {
        if (required) {
            throw Problem(where + "." + key + ": missing");
        }
        return "";
    }
    if (!json.at(key).is_string()) {
        throw Problem(where + "." + key + ": must be text");
    }
    return json.at(key).get<std::string>();
}

float ReadNumber(const Json& json, const char* key, const std::string& where, float fallback) {
    if (!json.contains(key)) {
        return fallback;
    }
    // Whole numbers count as numbers too, so both 1 and 1.0 are accepted.
    if (!json.at(key).is_number()) {
        throw Problem(where + "." + key + ": must be a number");
    }
    return json.at(key).get<float>();
}

bool ReadBool(const Json& json, const char* key, const std::string& where, bool fallback) {
    if (!json.contains(key)) {
        return fallback;
    }
    if (!json.at(key).is_boolean()) {
        throw Problem(where + "." + key + ": must be true or false");
    }
    return json.at(key).get<bool>();
}

int ReadWhole(const Json& value, const std::string& where) {
    // Goes by how the number is written: 2 passes, 2.0 is refused because JSON parsing stores it
    // as a floating point value.
    if (!value.is_number_integer()) {
        throw Problem(where + ": must be a whole number");
    }
    return value.get<int>();
}

AnimatorParameterType ReadType(const Json& json, const std::string& where) {
    const std::string type = ReadString(json, "type", where, true);
    for (auto t : {AnimatorParameterType::Trigger, AnimatorParameterType::Bool, AnimatorParameterType::Int,
                   AnimatorParameterType::Float}) {
        if (type == ParameterTypeName(t)) {
            return t;
        }
    }
    throw Problem(where + ".type: '" + type + "' is not trigger, bool, int or float");
}

void ReadParameter(AnimatorControllerData& data, const Json& json, const std::string& where) {
    RequireObject(json, where, {"name", "type", "default"});
    std::string name = ReadString(json, "name", where, true);
    switch (ReadType(json, where)) {
    case AnimatorParameterType::Trigger:
        // Refused instead of ignored, since Animator clears triggers on every reset and the value
        // would have no effect.
        if (json.contains("default")) {
            throw Problem(where + ".default: a trigger starts unset");
        }
        data.AddTrigger(std::move(name));
        break;
    case AnimatorParameterType::Bool:
        data.AddBool(std::move(name), ReadBool(json, "default", where, false));
        break;
    case AnimatorParameterType::Int:
        data.AddInt(std::move(name),
                    json.contains("default") ? ReadWhole(json.at("default"), where + ".default") : 0);
        break;
    case AnimatorParameterType::Float:
        data.AddFloat(std::move(name), ReadNumber(json, "default", where, 0.0f));
        break;
    }
}

void ReadState(AnimatorControllerData& data, const Json& json, const std::string& where) {
    RequireObject(json, where, {"name", "length", "loop", "speed", "next"});
    // Checked apart because ReadNumber would turn a missing length into 0, a state that ends the
    // moment it is entered.
    if (!json.contains("length")) {
        throw Problem(where + ".length: missing");
    }
    // The values follow the field order of AnimatorState, and a braced list is evaluated left to
    // right, so a bad name is reported before a bad length. States loop unless told otherwise: one
    // with a "next" also needs "loop": false, or Validate refuses it.
    data.AddState(AnimatorState{ReadString(json, "name", where, true),
                                ReadNumber(json, "length", where, 0.0f), ReadBool(json, "loop", where, true),
                                ReadNumber(json, "speed", where, 1.0f),
                                ReadString(json, "next", where, false)});
}

AnimatorCondition ReadCondition(const AnimatorControllerData& data, const Json& json,
                                const std::string& where) {
    RequireObject(json, where, {"parameter", "equals", "notEquals", "greater", "less"});
    std::string name = ReadString(json, "parameter", where, true);
    // Points into the parameter list of data, and stays valid because no parameter is added while
    // transitions are read.
    const AnimatorParameter* p = data.FindParameter(name);
    if (p == nullptr) {
        throw Problem(where + ".parameter: no parameter '" + name + "'");
    }
    // Two fields means "parameter" and this key, nothing else. With both "greater" and "less"
    // there are three, so it throws; a range is written as two conditions, which must both hold.
    auto only = [&](const char* key) -> const Json& {
        if (json.size() != 2 || !json.contains(key)) {
            throw Problem(where + ": a " + ParameterTypeName(p->type) + " condition takes \"" + key + "\" alone");
        }
        return json.at(key);
    };
    switch (p->type) {
    case AnimatorParameterType::Trigger:
        if (json.size() != 1) {
            throw Problem(where + ": a trigger condition takes no value");
        }
        return AnimatorCondition::Trigger(std::move(name));
    case AnimatorParameterType::Bool:
        if (!only("equals").is_boolean()) {
            throw Problem(where + ".equals: must be true or false");
        }
        return AnimatorCondition::Bool(std::move(name), json.at("equals").get<bool>());
    case AnimatorParameterType::Int:
        // Picks the key to demand. If "equals" is there as well, the count in only refuses the
        // condition.
        if (json.contains("notEquals")) {
            return AnimatorCondition::IntNotEquals(std::move(name),
                                                   ReadWhole(only("notEquals"), where + ".notEquals"));
        }
        return AnimatorCondition::IntEquals(std::move(name), ReadWhole(only("equals"), where + ".equals"));
    case AnimatorParameterType::Float:
        break;
    }
    // When neither key is present this asks for "greater", so the message names that one.
    const bool less = json.contains("less");
    const Json& value = only(less ? "less" : "greater");
    if (!value.is_number()) {
        throw Problem(where + (less ? ".less" : ".greater") + ": must be a number");
    }
    return less ? AnimatorCondition::Less(std::move(name), value.get<float>())
                : AnimatorCondition::Greater(std::move(name), value.get<float>());
}

void ReadTransition(AnimatorControllerData& data, const Json& json, const std::string& where) {
    RequireObject(json, where, {"from", "anyState", "to", "conditions", "exitTime", "duration", "toSelf"});
    const bool any = ReadBool(json, "anyState", where, false);
    // "from" is required exactly when "anyState" is not true. If both are given, the check below
    // refuses them.
    std::string from = ReadString(json, "from", where, !any);
    if (any && json.contains("from")) {
        throw Problem(where + ".from: a transition from any state names no source");
    }
    std::string to = ReadString(json, "to", where, true);
    // Refers to the element already stored in data, so the calls below fill it in place. That
    // holds because no other transition is added before this one is finished.
    AnimatorTransition& t =
        any ? data.AddAnyStateTransition(std::move(to)) : data.AddTransition(std::move(from), std::move(to));
    // Left unset when the field is absent, which lets Ready decide on the conditions alone.
    if (json.contains("exitTime")) {
        t.ExitTime(ReadNumber(json, "exitTime", where, 0.0f));
    }
    // A missing duration means a cut without a blend. toSelf matters only for transitions from any
    // state; Animator does not consult it for the others.
    t.Duration(ReadNumber(json, "duration", where, 0.0f)).ToSelf(ReadBool(json, "toSelf", where, false));
    if (json.contains("conditions")) {
        const Json& list = json.at("conditions");
        if (!list.is_array()) {
            throw Problem(where + ".conditions: must be a list");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            t.When(ReadCondition(data, list[i], where + ".conditions[" + std::to_string(i) + "]"));
        }
    }
}

template <typename Fn>
void ReadList(const Json& json, const char* key, Fn&& read) {
    const Json& list = RequireArray(json, key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The path handed to read, such as "states[2]", is what the messages of the nested readers
        // start with.
        read(list[i], std::string(key) + "[" + std::to_string(i) + "]");
    }
}

AnimatorControllerData Read(const Json& json) {
    RequireObject(json, "", {"default", "parameters", "states", "transitions"});
    AnimatorControllerData data;
    if (json.contains("parameters")) {
        ReadList(json, "parameters", [&](const Json& j, const std::string& w) { ReadParameter(data, j, w); });
    }
    // The one list read without testing for it first, so a file without "states" fails here. An
    // empty list gets through and is refused by Validate.
    ReadList(json, "states", [&](const Json& j, const std::string& w) { ReadState(data, j, w); });
    if (json.contains("transitions")) {
        ReadList(json, "transitions",
                 [&](const Json& j, const std::string& w) { ReadTransition(data, j, w); });
    }
    if (json.contains("default")) {
        if (!json.at("default").is_string()) {
            throw Problem("default: must be text");
        }
        // Stored without a lookup; CheckStates makes sure that the state exists.
        data.SetDefaultState(json.at("default").get<std::string>());
    }
    return data;
}

} // namespace

AnimatorCondition AnimatorCondition::Trigger(std::string name) {
    return AnimatorCondition{std::move(name), AnimatorConditionMode::Trigger, 0.0f};
}
AnimatorCondition AnimatorCondition::Bool(std::string name, bool is) {
    // Stored as 1 or 0 to fit the float that all modes share; Animator compares only whether it is
    // zero.
    return AnimatorCondition{std::move(name), AnimatorConditionMode::BoolIs, is ? 1.0f : 0.0f};
}
AnimatorCondition AnimatorCondition::Greater(std::string name, float than) {
    return AnimatorCondition{std::move(name), AnimatorConditionMode::FloatGreater, than};
}
AnimatorCondition AnimatorCondition::Less(std::string name, float than) {
    return AnimatorCondition{std::move(name), AnimatorConditionMode::FloatLess, than};
}
AnimatorCondition AnimatorCondition::IntEquals(std::string name, int value) {
    return AnimatorCondition{std::move(name), AnimatorConditionMode::IntEquals, static_cast<float>(value)};
}
AnimatorCondition AnimatorCondition::IntNotEquals(std::string name, int value) {
    return AnimatorCondition{std::move(name), AnimatorConditionMode::IntNotEquals, static_cast<float>(value)};
}

// Conditions add up, and a transition needs all of them to hold. The setters return the transition
// itself so that calls can be chained.
AnimatorTransition& AnimatorTransition::When(AnimatorCondition condition) {
    conditions.push_back(std::move(condition));
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
    exitTime = normalized;
    return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = seconds;
    return *this;
}
AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
    toSelf = allowed;
    return *this;
}

AnimatorControllerData& AnimatorControllerData::AddTrigger(std::string name) {
    parameters_.push_back(AnimatorParameter{std::move(name), AnimatorParameterType::Trigger, 0.0f});
    return *this;
}
AnimatorControllerData& AnimatorControllerData::AddBool(std::string name, bool initial) {
    parameters_.push_back(
        AnimatorParameter{std::move(name), AnimatorParameterType::Bool, initial ? 1.0f : 0.0f});
    return *this;
}
AnimatorControllerData& AnimatorControllerData::AddInt(std::string name, int initial) {
    parameters_.push_back(
        AnimatorParameter{std::move(name), AnimatorParameterType::Int, static_cast<float>(initial)});
    return *this;
}
AnimatorControllerData& AnimatorControllerData::AddFloat(std::string name, float initial) {
    parameters_.push_back(AnimatorParameter{std::move(name), AnimatorParameterType::Float, initial});
    return *this;
}

AnimatorState& AnimatorControllerData::AddState(AnimatorState state) {
    return states_.emplace_back(std::move(state));
}

// Returns the stored transition for further setup. The callers here finish with it before they add
// another one.
AnimatorTransition& AnimatorControllerData::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    return transitions_.emplace_back(std::move(t));
}

AnimatorTransition& AnimatorControllerData::AddAnyStateTransition(std::string to) {
    AnimatorTransition t;
    t.fromAnyState = true;
    t.to = std::move(to);
    return transitions_.emplace_back(std::move(t));
}

// Declares a trigger and a state of the same name, joined by a transition from any state. With
// ("Jump", 0.5, false, "Idle", 0.1), setting Jump blends in over 0.1 seconds, plays for 0.5 and
// goes on to Idle. ToSelf(!loop) lets a one-shot restart when it is triggered again, while a
// looping state plays on undisturbed. A next state given together with loop fails validation.
AnimatorControllerData& AnimatorControllerData::AddTriggerState(const std::string& name, float length,
                                                                bool loop, std::string next,
                                                                float blendSeconds) {
    AddTrigger(name);
    AddState(AnimatorState{name, length, loop, 1.0f, std::move(next)});
    AddAnyStateTransition(name).When(AnimatorCondition::Trigger(name)).Duration(blendSeconds).ToSelf(!loop);
    return *this;
}

// A name that was set wins, even if no state has it, so that Validate can report it. Otherwise the
// first state is the default, and without states the result is empty.
const std::string& AnimatorControllerData::DefaultState() const {
    if (defaultState_.empty() && !states_.empty()) {
        return states_.front().name;
    }
    return defaultState_;
}

// A linear search that returns the first match or null. The pointer refers into the state list, so
// do not keep it while states are being added.
const AnimatorState* AnimatorControllerData::FindState(const std::string& name) const {
    for (const AnimatorState& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

const AnimatorParameter* AnimatorControllerData::FindParameter(const std::string& name) const {
    for (const AnimatorParameter& p : parameters_) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

// Returns the first problem found, or an empty string. Parameters and states come first because
// the transition checks look names up in both.
std::string AnimatorControllerData::Validate() const {
    try {
        CheckParameters(parameters_);
        CheckStates(*this);
        for (std::size_t i = 0; i < transitions_.size(); ++i) {
            CheckTransition(*this, transitions_[i], "transitions[" + std::to_string(i) + "].");
        }
    } catch (const Problem& p) {
        return p.what();
    }
    return "";
}

std::optional<AnimatorControllerData> AnimatorControllerData::FromJson(const nlohmann::json& json,
                                                                       std::string& error) {
    try {
        AnimatorControllerData data = Read(json);
        // Reading checks the shape of the JSON, Validate the meaning of the data. On success this
        // also clears whatever error held before.
        error = data.Validate();
        if (error.empty()) {
            return data;
        }
    } catch (const Problem& p) {
        error = p.what();
    }
    return std::nullopt;
}

std::optional<AnimatorControllerData> AnimatorControllerData::LoadFile(const std::filesystem::path& file,
                                                                       std::string& error) {
    const std::string name = file.filename().string();
    std::ifstream in(file);
    if (!in) {
        error = name + ": file missing or unreadable";
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad syntax gives a discarded value, which the next
    // line tests, instead of a parse error that nothing here would catch.
    const Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        error = name + ": not valid JSON";
        return std::nullopt;
    }
    auto data = FromJson(json, error);
    if (!data) {
        // Puts the file name in front of the field path, as in "door.json: states[0].length:
        // missing".
        error = name + ": " + error;
    }
    return data;
}

} // namespace qm
