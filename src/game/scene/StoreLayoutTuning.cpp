/*
 * Checks the tuning block against a fixed table of rules and stores what passes as flat lists of
 * floats in the layout. The reader walks the components and their entries, finds the rule for each
 * pair of names, and lets the rule's shape decide how the JSON value is checked and unpacked.
 * Failed checks are expected to leave by exception, which the layout loader turns into an error
 * without a layout. A new tuning value therefore needs a row in the table before a file may
 * contain it.
 */
#include "game/scene/StoreLayoutTuning.hpp"

#include "game/store/CatalogFields.hpp"
#include "platform/navigation/NavSettings.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace qm {

namespace {

using catalog::Json;
using catalog::Num;

// The shape fixes how many floats are stored: one for either kind of number, three for a Vec3, and
// two per key for a curve.
enum class Shape { Number, WholeNumber, Vec3, Curve };

// For a Vec3 the bounds apply to each of the three numbers; for a curve they apply to the values,
// not to the times.
struct TuningRule {
    const char* component;
    const char* name;
    Shape shape;
    float min;
    float max;
};

// A player, a customer, the camera and the hand never move or reach farther than this within a
// store; it also bounds every distance a ray or overlap is cast.
constexpr float kMaxReach = 20.0f;
// Timers of one game's pace: above an hour of real time nothing would visibly happen.
constexpr float kMaxTimer = 3600.0f;
// The crowd has room for 256 agents; the store's doors and aisles far fewer.
constexpr float kMaxCustomers = 100.0f;
// Keys of the one authored easing curve: enough for any shape a designer draws.
constexpr std::size_t kMaxCurveKeys = 64;
// Curve values and multipliers are scale factors of a motion, not distances.
constexpr float kMaxFactor = 10.0f;

// Rows are found by component and name together, so raycastDistance can stand under several
// components, each with its own bounds.
constexpr std::array kRules = std::to_array<TuningRule>({
    {"PlayerController", "moveSpeed", Shape::Number, 0.1f, kMaxReach},
    {"PlayerController", "inputMovementSmooth", Shape::Number, 0.1f, 100.0f},
    {"PlayerController", "cameraRotateSensitivity", Shape::Number, 0.001f, 1.0f},
    {"PlayerController", "eyeHeight", Shape::Number, 0.5f, NavSettings::kMaxAgentHeight},
    {"PlayerController", "radius", Shape::Number, NavSettings::kMinAgentRadius, NavSettings::kMaxAgentRadius},
    {"PlayerController", "height", Shape::Number, NavSettings::kMinAgentHeight, NavSettings::kMaxAgentHeight},
    {"PlayerController", "pitchLimit", Shape::Number, 1.0f, 89.0f},
    {"PlayerController", "mass", Shape::Number, 0.1f, 1000.0f},
    {"HoldController", "swayScale", Shape::Number, 0.0f, 0.1f},
    {"HoldController", "swapClamp", Shape::Number, 0.0f, 90.0f},
    {"HoldController", "swapRotationSpeed", Shape::Number, 0.0f, kMaxFactor},
    {"HoldController", "forwardThrowForce", Shape::Number, 0.0f, 50.0f},
    {"HoldController", "upwardThrowForce", Shape::Number, 0.0f, 50.0f},
    {"HoldController", "raycastDistance", Shape::Number, 0.1f, kMaxReach},
    {"HoldController", "overlapCastDistance", Shape::Number, 0.0f, 2.0f},
    {"HoldController", "holderOffset", Shape::Vec3, -2.0f, 2.0f},
    {"FurnitureInteraction", "raycastDistance", Shape::Number, 0.1f, kMaxReach},
    {"FurnitureInteraction", "moveSpeed", Shape::Number, 0.1f, 100.0f},
    {"NavmeshManager", "rebuildDelay", Shape::Number, 0.0f, 10.0f},
    {"NavmeshManager", "cellSize", Shape::Number, NavSettings::kMinCellSize, NavSettings::kMaxCellSize},
    {"NavmeshManager", "agentRadius", Shape::Number, NavSettings::kMinAgentRadius,
     NavSettings::kMaxAgentRadius},
    {"NavmeshManager", "agentHeight", Shape::Number, NavSettings::kMinAgentHeight,
     NavSettings::kMaxAgentHeight},
    {"AnimationUtility", "curveMultiplier", Shape::Number, 0.0f, kMaxFactor},
    {"AnimationUtility", "curve", Shape::Curve, -kMaxFactor, kMaxFactor},
    {"InteractionController", "raycastDistance", Shape::Number, 0.1f, kMaxReach},
    {"InteractionController", "holdTime", Shape::Number, 0.05f, 10.0f},
    {"BoxInteraction", "raycastDistance", Shape::Number, 0.1f, kMaxReach},
    {"CheckoutInteraction", "raycastDistance", Shape::Number, 0.1f, kMaxReach},
    {"DayNightManager", "timeMultiplier", Shape::WholeNumber, 1.0f, 100.0f},
    {"DayNightManager", "tickTimer", Shape::Number, 0.01f, 60.0f},
    {"DayNightManager", "sunDirection", Shape::Number, -180.0f, 180.0f},
    {"SpeedUpTimeController", "speedUpTimer", Shape::Number, 1.0f, kMaxTimer},
    {"LoadingUI", "loadingTimer", Shape::Number, 0.0f, 60.0f},
    {"CustomerController", "minSpawnTimer", Shape::Number, 0.1f, kMaxTimer},
    {"CustomerController", "maxSpawnTimer", Shape::Number, 0.1f, kMaxTimer},
    {"CustomerController", "rushHourSpawnTimer", Shape::Number, 0.1f, kMaxTimer},
    {"CustomerController", "minCustomersInStore", Shape::WholeNumber, 0.0f, kMaxCustomers},
    {"CustomerController", "maxCustomersInStore", Shape::WholeNumber, 0.0f, kMaxCustomers},
    {"CustomerController", "rushHourCustomersInStore", Shape::WholeNumber, 0.0f, kMaxCustomers},
    {"CustomerController", "maxNumberOfProductPurchaseCount", Shape::WholeNumber, 1.0f, 100.0f},
});

// Returns a pointer into the static table, or null for a pair that is not listed. The string views
// make this a comparison of text, not of pointers.
const TuningRule* RuleFor(std::string_view component, std::string_view name) {
    const auto* it = std::find_if(kRules.begin(), kRules.end(), [&](const TuningRule& r) {
        return component == r.component && name == r.name;
    });
    return it == kRules.end() ? nullptr : it;
}

// Asked before the entries are looked at, so an unknown component is reported under its own name,
// even when it is empty.
bool KnownComponent(std::string_view component) {
    return std::any_of(kRules.begin(), kRules.end(),
                       [&](const TuningRule& r) { return component == r.component; });
}

// The type is checked first because reading a double from a JSON value that is not a number would
// throw a JSON error instead of one that names the field.
float Number(const CatalogFields& f, const std::string& key, const Json& v, const TuningRule& rule) {
    f.Check(v.is_number(), key, "must be a number");
    // Held to float range first: a number past it has no float to be.
    const double d = std::clamp(v.get<double>(), -1e30, 1e30);
    // The test runs on the clamped double, before narrowing. An authored 1e300 becomes 1e30, which
    // still lies outside the bounds of every rule and is refused.
    f.Check(d >= rule.min && d <= rule.max, key,
            "must lie in " + Num(rule.min) + ".." + Num(rule.max) + " (" + Num(static_cast<float>(d)) + ")");
    return static_cast<float>(d);
}

std::vector<float> ReadValue(const CatalogFields& f, const std::string& key, const Json& v,
                             const TuningRule& rule) {
    switch (rule.shape) {
    case Shape::Number:
        return {Number(f, key, v, rule)};
    case Shape::WholeNumber:
        // JSON written as 5 passes, but 5.0 is parsed as a floating-point number and is refused.
        f.Check(v.is_number_integer(), key, "must be a whole number");
        return {Number(f, key, v, rule)};
    case Shape::Vec3: {
        f.Check(v.is_array() && v.size() == 3, key, "must be a list of 3 numbers");
        return {Number(f, key, v[0], rule), Number(f, key, v[1], rule), Number(f, key, v[2], rule)};
    }
    // Curves leave the switch and are read below; the other shapes have returned by now.
    case Shape::Curve:
        break;
    }
    f.Check(v.is_array() && !v.empty() && v.size() <= kMaxCurveKeys, key,
            "must be a list of 1.." + Num(static_cast<int>(kMaxCurveKeys)) + " [time, value] pairs");
    std::vector<float> out;
    // Key times always lie in 0..1, whatever the curve's own bounds are. The component and name
    // are carried over just to fill the rule.
    const TuningRule time{rule.component, rule.name, Shape::Number, 0.0f, 1.0f};
    for (const Json& e : v) {
        f.Check(e.is_array() && e.size() == 2, key, "must hold [time, value] pairs");
        const float t = Number(f, key, e[0], time);
        // Times and values alternate in the list, so the previous time sits two from the end.
        // After keys [0, 0] and [0.5, 1] the list is 0, 0, 0.5, 1, and the next time must exceed
        // 0.5; an equal one is refused. The test for empty comes first because the index would
        // wrap around on the first key.
        f.Check(out.empty() || t > out[out.size() - 2], key, "times must rise from key to key");
        out.push_back(t);
        out.push_back(Number(f, key, e[1], rule));
    }
    return out;
}

} // namespace

// Values go into the layout as they are read, so a failure midway leaves it partly filled and the
// caller must discard it.
void StoreLayoutTuning::Read(const Json& tuning, const char* file, StoreLayout& layout) {
    const CatalogFields top(tuning, file, "tuning");
    for (const auto& component : tuning.items()) {
        top.Check(KnownComponent(component.key()), component.key(), "unknown field");
        const CatalogFields f(component.value(), file, "tuning " + component.key());
        // The entry is made even when the component lists no values.
        auto& values = layout.tuning[component.key()];
        for (const auto& item : component.value().items()) {
            const TuningRule* rule = RuleFor(component.key(), item.key());
            // This has to end the read when the rule is null, since the next line dereferences it.
            f.Check(rule != nullptr, item.key(), "unknown field");
            values[item.key()] = ReadValue(f, item.key(), item.value(), *rule);
        }
    }
}

} // namespace qm
