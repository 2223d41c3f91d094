/*
 * Folds the running game into one number: StateHash passes a single StateHasher through the saved
 * containers, the clock, the customers and the held object. Each Add mixes into the value left by
 * the last, so the order of the calls is part of the result, and changing it changes every hash. A
 * singleton that does not exist has its section skipped, label included.
 */
#include "autoplay/StateHash.hpp"

#include "game/customers/Customer.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/player/HoldController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm {

namespace {

constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// Rounds to the nearest whole step, halves away from zero: 1.2346 becomes 1235 and -0.0004 becomes
// 0.
std::int64_t Millimetres(float metres) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(metres) * 1000.0));
}

void AddContainers(StateHasher& h, const SaveController& save) {
    // Keys go in too, so text moving from one container to the next still changes the hash.
    h.Add(SaveController::PROGRESSION);
    h.Add(ToJsonText(save.Progression));
    h.Add(SaveController::TUTORIAL);
    h.Add(ToJsonText(save.Tutorial));
    h.Add(SaveController::OBJECTIVE);
    h.Add(ToJsonText(save.Objective));
    h.Add(SaveController::PRICE);
    h.Add(ToJsonText(save.Price));
    h.Add(SaveController::SETTINGS);
    h.Add(ToJsonText(save.Settings));
    h.Add(SaveController::PERMISSIONS);
    h.Add(ToJsonText(save.Permissions));
}

void AddClock(StateHasher& h, const DayNightManager& clock) {
    h.Add("clock");
    h.Add(clock.CurrentTime());
    // Not a length; the helper serves here to keep three decimals of the value.
    h.Add(Millimetres(clock.DayLightTime()));
    h.Add(clock.DayEnded() ? 1 : 0);
}

void AddCustomers(StateHasher& h, const CustomerGenerator& generator) {
    // Pool order is creation order, which the same run repeats; sorting by object id keeps the
    // hash independent of how the pool happens to list them.
    std::vector<Customer*> active = generator.ActiveCustomers();
    std::sort(active.begin(), active.end(),
              [](const Customer* a, const Customer* b) { return a->Object().Id() < b->Object().Id(); });
    h.Add("customers");
    // The count goes in ahead of the entries, so even an empty pool leaves its mark as a zero.
    h.Add(static_cast<std::int64_t>(active.size()));
    for (const Customer* customer : active) {
        const glm::vec3 p = customer->Object().GetTransform().Position();
        h.Add(customer->Object().TemplateName());
        h.Add(static_cast<std::int64_t>(customer->CurrentState()));
        h.Add(Millimetres(p.x));
        h.Add(Millimetres(p.y));
        h.Add(Millimetres(p.z));
    }
}

} // namespace

void StateHasher::Add(std::string_view bytes) {
    for (const char c : bytes) {
        // Plain char may be signed. Without the cast a byte of 0x80 or more would be sign-extended
        // and flip the upper 56 bits too.
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= kFnvPrime;
    }
    // A separator, so "ab"+"c" and "a"+"bc" differ.
    hash_ ^= 0xffu;
    hash_ *= kFnvPrime;
}

void StateHasher::Add(std::int64_t value) {
    // Unsigned, so the shifts bring in zeros for negative values as well. Bytes go in lowest first
    // whatever the machine's byte order: 258 feeds 2, then 1, then six zeros. The width is fixed,
    // so no separator is needed.
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        hash_ ^= bits & 0xffu;
        hash_ *= kFnvPrime;
        bits >>= 8;
    }
}

std::uint64_t StateHash(Scene& scene) {
    (void)scene; // the singletons below are this scene's
    StateHasher h;
    if (const SaveController* save = SaveController::Instance()) {
        AddContainers(h, *save);
    }
    if (const DayNightManager* clock = DayNightManager::Instance()) {
        AddClock(h, *clock);
    }
    if (const CustomerGenerator* generator = CustomerGenerator::Instance()) {
        AddCustomers(h, *generator);
    }
    h.Add("held");
    const HoldController* hold = HoldController::Instance();
    const GameObject* held = hold != nullptr ? hold->HeldObject() : nullptr;
    // An empty hand and a missing controller both add empty text, which still mixes in the
    // separator.
    h.Add(held != nullptr ? std::string_view(held->Name()) : std::string_view());
    return h.Value();
}

// Fills the buffer from the last digit back, four bits at a time, keeping leading zeros: 0x2a
// gives fourteen zeros and then "2a". The returned view points into the caller's buffer and leaves
// out the terminator.
std::string_view FormatStateHash(std::uint64_t hash, char (&buffer)[17]) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 15; i >= 0; --i) {
        buffer[i] = kDigits[hash & 0xfu];
        hash >>= 4;
    }
    buffer[16] = '\0';
    return {buffer, 16};
}

} // namespace qm
