/*
 * Runs a state machine over controller data, taking transitions and tracking playback and blend
 * time. Names are compiled once into indices, so evaluation works on integers into parallel
 * arrays: one value per parameter, one transition list and one end transition per state. A late
 * update takes what is ready, moves on to the next exit time that falls inside the frame, takes
 * that transition, and repeats. A frame that finds nothing more to take leaves a mark that lets
 * later frames just add time, so code that changes a parameter value or the state has to clear
 * that mark.
 */
#include "platform/animation/Animator.hpp"

#include "platform/GameObject.hpp"
#include "platform/Log.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {
namespace {

// More transitions than this in one frame means states that keep handing over to each other.
constexpr int kMaxTransitionsPerFrame = 16;

// CurrentState and PreviousState return references, so the name they give for "no state" has to
// outlive the call.
const std::string kNone;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return "trigger";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Float:
        break;
    }
    return "float";
}

} // namespace

Animator::Animator(AnimatorControllerData controller) {
    SetController(std::move(controller));
}

// A problem is logged but does not stop the load: Compile still runs and leaves out what it cannot
// resolve. Compile has to come before Rebind, which starts from the default_ index it sets and
// sizes the values to the new parameters.
void Animator::SetController(AnimatorControllerData controller) {
    data_ = std::move(controller);
    if (const std::string problem = data_.Validate(); !problem.empty()) {
        LogError("Animator controller: " + problem);
    }
    Compile();
    Rebind();
}

void Animator::Compile() {
    stateIndex_.clear();
    parameterIndex_.clear();
    const auto& states = data_.States();
    for (std::size_t i = 0; i < states.size(); ++i) {
        // emplace keeps the entry already there, so with a duplicate name the earlier state wins,
        // the same one FindState returns.
        stateIndex_.emplace(states[i].name, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < data_.Parameters().size(); ++i) {
        parameterIndex_.emplace(data_.Parameters()[i].name, static_cast<int>(i));
    }
    auto indexOf = [this](const std::string& name) {
        auto it = stateIndex_.find(name);
        return it == stateIndex_.end() ? -1 : it->second;
    };
    default_ = indexOf(data_.DefaultState());
    fromAny_.clear();
    // One list per state, empty ones included, because ForEachCandidate indexes it with current_
    // and does not check the size.
    fromState_.assign(states.size(), {});
    for (const AnimatorTransition& source : data_.Transitions()) {
        std::optional<Transition> t = CompileTransition(source);
        if (t && t->fromAny) {
            fromAny_.push_back(std::move(*t));
        } else if (t && indexOf(source.from) >= 0) {
            fromState_[static_cast<std::size_t>(indexOf(source.from))].push_back(std::move(*t));
        }
    }
    toNext_.clear();
    for (const AnimatorState& s : states) {
        // The end of a state is an ordinary transition with no conditions and an exit time of 1.0,
        // one full clip. A looping state, or one whose next state is not found, gets -1, which
        // Allowed rejects; the entry is still pushed to keep the list parallel to the states.
        const int next = s.loop ? -1 : indexOf(s.next);
        toNext_.push_back(Transition{next, {}, 1.0f, 0.0, false, true});
    }
}

// Resolves names to indices. An unknown target or condition parameter drops the whole transition:
// leaving out just the condition would let it fire more often than the data asks. A negative
// duration becomes 0.
std::optional<Animator::Transition> Animator::CompileTransition(const AnimatorTransition& source) const {
    auto to = stateIndex_.find(source.to);
    if (to == stateIndex_.end()) {
        return std::nullopt;
    }
    Transition t{to->second,          {},
                 source.exitTime,     std::max(0.0, static_cast<double>(source.duration)),
                 source.fromAnyState, source.toSelf};
    for (const AnimatorCondition& c : source.conditions) {
        auto p = parameterIndex_.find(c.parameter);
        if (p == parameterIndex_.end()) {
            return std::nullopt;
        }
        t.conditions.push_back(Condition{p->second, c.mode, c.value});
    }
    return t;
}

void Animator::ResetValues() {
    values_.clear();
    for (const AnimatorParameter& p : data_.Parameters()) {
        // Triggers start cleared whatever default the data carries; the other types take theirs.
        const bool triggered = p.type == AnimatorParameterType::Trigger;
        values_.push_back(Value{p.type, triggered ? 0.0f : p.defaultValue});
    }
}

// Sets the state directly instead of through Enter, so no event is raised and no previous state
// remains. waitExitAt_ can keep its old value because it is read only while waiting_ is set.
void Animator::Rebind() {
    ResetValues();
    current_ = default_;
    previous_ = -1;
    stateTime_ = 0.0;
    blendSeconds_ = 0.0;
    blendElapsed_ = 0.0;
    waiting_ = false;
}

void Animator::Play(const std::string& state) {
    auto it = stateIndex_.find(state);
    if (it == stateIndex_.end()) {
        LogWarning("Animator on '" + Object().Name() + "': no state '" + state + "'");
        return;
    }
    // Playing the current state restarts it from 0 and raises the event again. The state left is
    // still recorded as the previous one, though a blend of 0 means no transition is in progress.
    Enter(it->second, 0.0);
}

// --- parameters -----------------------------------------------------------------------------

const Animator::Value* Animator::Find(const std::string& name, AnimatorParameterType type) const {
    auto it = parameterIndex_.find(name);
    if (it == parameterIndex_.end()) {
        LogWarning("Animator on '" + Object().Name() + "': no parameter '" + name + "'");
        return nullptr;
    }
    const Value& value = values_[static_cast<std::size_t>(it->second)];
    if (value.type != type) {
        LogWarning("Animator on '" + Object().Name() + "': '" + name + "' is a " + TypeName(value.type) +
                   ", not a " + TypeName(type));
        return nullptr;
    }
    return &value;
}

Animator::Value* Animator::Find(const std::string& name, AnimatorParameterType type) {
    // Shares the lookup and its warnings with the const overload. The cast only takes off the
    // const that as_const added, since this object is not const here.
    return const_cast<Value*>(std::as_const(*this).Find(name, type));
}

// The game sets most parameters every frame to what they already are; only a change can
// change which transition is taken.
void Animator::Assign(Value& value, float number) {
    if (value.number != number) {
        waiting_ = false;
    }
    value.number = number; // kept as given: -0 reads back as -0, and compares as 0
}

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) {
        Assign(*v, 1.0f);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) {
        Assign(*v, 0.0f);
    }
}

// With a current state, this is true only from SetTrigger until a transition takes the trigger or
// the frame's evaluation drops it, so code running after LateUpdate does not see it.
bool Animator::IsTriggerSet(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Trigger);
    return v != nullptr && v->number != 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool)) {
        Assign(*v, value ? 1.0f : 0.0f);
    }
}

bool Animator::GetBool(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool);
    return v != nullptr && v->number != 0.0f;
}

void Animator::SetInt(const std::string& name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::Int)) {
        Assign(*v, static_cast<float>(value));
    }
}

int Animator::GetInt(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Int);
    return v == nullptr ? 0 : static_cast<int>(v->number);
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float)) {
        Assign(*v, value);
    }
}

float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Float);
    return v == nullptr ? 0.0f : v->number;
}

// --- queries --------------------------------------------------------------------------------

const std::string& Animator::CurrentState() const {
    return current_ < 0 ? kNone : data_.States()[static_cast<std::size_t>(current_)].name;
}

const std::string& Animator::PreviousState() const {
    return previous_ < 0 ? kNone : data_.States()[static_cast<std::size_t>(previous_)].name;
}

float Animator::NormalizedTime() const {
    if (current_ < 0) {
        return 0.0f;
    }
    const AnimatorState& s = data_.States()[static_cast<std::size_t>(current_)];
    if (s.length <= 0.0f) {
        return 1.0f;
    }
    const double length = s.length;
    // At state time 5 in a 2 second clip, a looping state gives fmod(5, 2) / 2 = 0.5 and one that
    // does not loop gives min(1, 2.5) = 1. The zero length was handled above, so neither division
    // is by 0.
    const double share = s.loop ? std::fmod(stateTime_, length) / length : std::min(1.0, stateTime_ / length);
    return static_cast<float>(share);
}

bool Animator::IsInTransition() const {
    return previous_ >= 0 && blendSeconds_ > 0.0 && blendElapsed_ < blendSeconds_;
}

float Animator::TransitionProgress() const {
    return blendSeconds_ > 0.0 ? static_cast<float>(std::min(1.0, blendElapsed_ / blendSeconds_)) : 1.0f;
}

float Animator::ClipLength(const std::string& state) const {
    const AnimatorState* s = data_.FindState(state);
    return s == nullptr ? 0.0f : s->length;
}

// --- evaluation -----------------------------------------------------------------------------

bool Animator::Holds(const Transition& t) const {
    // all_of is true for an empty list, so a transition without conditions depends on its exit
    // time alone, and one without either is taken as soon as its state is entered.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [this](const Condition& c) {
        const float v = values_[static_cast<std::size_t>(c.parameter)].number;
        switch (c.mode) {
        case AnimatorConditionMode::Trigger:
            return v != 0.0f;
        case AnimatorConditionMode::BoolIs:
            return (v != 0.0f) == (c.value != 0.0f);
        case AnimatorConditionMode::FloatGreater:
            return v > c.value;
        case AnimatorConditionMode::FloatLess:
            return v < c.value;
        case AnimatorConditionMode::IntEquals:
            return v == c.value;
        case AnimatorConditionMode::IntNotEquals:
            break;
        }
        return v != c.value;
    });
}

bool Animator::Allowed(const Transition& t) const {
    // Without this, an any-state transition on a bool that stays true would enter its own target
    // again and again. A transition listed under a state may lead back to that state whatever
    // toSelf says.
    const bool reentersFromAny = t.fromAny && !t.toSelf && t.to == current_;
    return t.to >= 0 && !reentersFromAny && Holds(t);
}

// Exit times are shares of the clip, and state time counts every loop: 1.5 in a looping 2 second
// state means 3 seconds, halfway through the second pass. Call it only for a transition that has
// an exit time.
double Animator::ExitSeconds(const Transition& t) const {
    return static_cast<double>(*t.exitTime) * data_.States()[static_cast<std::size_t>(current_)].length;
}

// Fixes the priority for Ready and NextDue alike: any state, the current state, then its end. fn
// returns true to stop the walk.
template <typename Fn>
void Animator::ForEachCandidate(Fn&& fn) const {
    for (const Transition& t : fromAny_) {
        if (fn(t)) {
            return;
        }
    }
    for (const Transition& t : fromState_[static_cast<std::size_t>(current_)]) {
        if (fn(t)) {
            return;
        }
    }
    fn(toNext_[static_cast<std::size_t>(current_)]);
}

// An exit time that has passed stays passed: if the conditions become true later in the same
// state, the transition is ready at once.
const Animator::Transition* Animator::Ready() const {
    const Transition* ready = nullptr;
    ForEachCandidate([&](const Transition& t) {
        if (Allowed(t) && (!t.exitTime || stateTime_ >= ExitSeconds(t))) {
            ready = &t;
        }
        return ready != nullptr;
    });
    return ready;
}

// Called after Ready found nothing, so the allowed exit times still lie ahead. At speed 2 and
// state time 0.5, an exit at 1.0 is (1.0 - 0.5) / 2 = 0.25 game seconds away. The strict
// comparison keeps the earlier candidate on a tie. At speed 0 no transition is due, but exitAt is
// still recorded.
Animator::Due Animator::NextDue() const {
    const double speed = data_.States()[static_cast<std::size_t>(current_)].speed;
    Due due;
    ForEachCandidate([&](const Transition& t) {
        if (!t.exitTime || !Allowed(t)) {
            return false;
        }
        const double exit = ExitSeconds(t);
        due.exitAt = due.exitAt ? std::min(*due.exitAt, exit) : exit;
        if (speed > 0.0) {
            const double seconds = (exit - stateTime_) / speed;
            if (due.transition == nullptr || seconds < due.seconds) {
                due.transition = &t;
                due.seconds = seconds;
            }
        }
        return false;
    });
    return due;
}

// Triggers are cleared before Enter raises the event, so one that a listener sets again survives
// as a new request. Enter gets its arguments by value; t must not be used afterwards, because a
// listener may replace the controller that owns it.
void Animator::Take(const Transition& t) {
    for (const Condition& c : t.conditions) {
        if (c.mode == AnimatorConditionMode::Trigger) {
            values_[static_cast<std::size_t>(c.parameter)].number = 0.0f;
        }
    }
    Enter(t.to, t.duration);
}

void Animator::Enter(int state, double blendSeconds) {
    previous_ = current_;
    current_ = state;
    stateTime_ = 0.0;
    // With no state to fade from there is nothing to blend, whatever duration was asked for.
    blendSeconds_ = previous_ >= 0 ? blendSeconds : 0.0;
    blendElapsed_ = 0.0;
    waiting_ = false;
    // A copy: a listener may replace the controller, and with it the name.
    const std::string name = data_.States()[static_cast<std::size_t>(state)].name;
    OnStateEntered.Raise(name);
}

void Animator::Advance(double seconds) {
    stateTime_ += seconds * data_.States()[static_cast<std::size_t>(current_)].speed;
    blendElapsed_ += seconds;
}

// True when a full evaluation of a frame of these seconds would take nothing: no allowed
// transition is ready (the earliest exit time is still ahead) and that exit time is not reached
// within the frame. The comparisons are the ones Ready and NextDue make on the earliest exit
// time, and rounding keeps their order, so the answer is exactly theirs.
bool Animator::Waiting(double seconds) const {
    if (!waiting_) {
        return false;
    }
    if (!waitExitAt_) {
        return true;
    }
    const double exit = *waitExitAt_;
    const double speed = data_.States()[static_cast<std::size_t>(current_)].speed;
    return stateTime_ < exit && !(speed > 0.0 && !((exit - stateTime_) / speed > seconds));
}

void Animator::DropTriggers() {
    for (Value& v : values_) {
        if (v.type == AnimatorParameterType::Trigger && v.number != 0.0f) {
            v.number = 0.0f;
            // The wait may rest on a transition that this trigger allowed and whose exit time was
            // still ahead. With the trigger gone, that exit time no longer counts, so the next
            // frame has to look again.
            waiting_ = false;
        }
    }
}

void Animator::LateUpdate(float dt) {
    if (current_ < 0) {
        return;
    }
    double remaining = std::max(0.0, static_cast<double>(dt));
    if (Waiting(remaining)) {
        // Every trigger is already clear: one that was set would have ended the wait.
        Advance(remaining);
        return;
    }
    // A state listener may swap the controller for an empty one mid-frame.
    for (int taken = 0; taken < kMaxTransitionsPerFrame && current_ >= 0; ++taken) {
        if (const Transition* ready = Ready()) {
            Take(*ready);
            continue;
        }
        const Due due = NextDue();
        if (due.transition == nullptr || due.seconds > remaining) {
            waiting_ = true;
            waitExitAt_ = due.exitAt;
            break;
        }
        // With 0.1 seconds left and an exit 0.04 away, the old state gets 0.04 and the new one
        // starts with 0.06. The transition is taken directly, not through another Ready, so
        // rounding in Advance cannot leave it just short of its exit time.
        Advance(due.seconds);
        remaining -= due.seconds;
        Take(*due.transition);
    }
    // Time left after the last transition still plays in the state reached, also when the loop
    // stopped at its limit.
    if (current_ >= 0) {
        Advance(remaining);
    }
    DropTriggers();
}

} // namespace qm
