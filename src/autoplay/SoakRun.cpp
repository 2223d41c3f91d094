#include "autoplay/SoakRun.hpp"

#include "autoplay/SaveReload.hpp"
#include "autoplay/SoakChecker.hpp"
#include "game/boxes/Box.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/player/HoldController.hpp"
#include "game/scene/StoreScene.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr float kRestingSpeed = 0.005f;       // metres per second
constexpr float kRestingAngularSpeed = 0.05f; // radians per second
constexpr float kPileReach = 0.4f;            // metres between two boxes' centres, across
constexpr float kPileStep = 0.05f;            // and up

// One loose box lying on another: a pile may stand only by the contacts it has settled into,
// which are not saved, and topple when it is made again.
bool Piled(const Box& a, const Box& b) {
    const glm::vec3 p = a.GetTransform().Position();
    const glm::vec3 q = b.GetTransform().Position();
    return &a != &b && glm::distance(glm::vec2(p.x, p.z), glm::vec2(q.x, q.z)) < kPileReach &&
           std::abs(p.y - q.y) > kPileStep;
}

// Nothing of the store in motion or about to be: no box flying, falling, sinking into a bin or
// stacked on another. A box saved in the air comes back in the air and lands somewhere else;
// that is physics, not the save.
bool BoxesAtRest() {
    const BoxManager* boxes = BoxManager::Instance();
    if (boxes == nullptr) {
        return true;
    }
    const std::vector<Box*>& loose = boxes->GetBoxList();
    return std::ranges::all_of(loose, [&loose](const Box* box) {
        const Rigidbody& body = box->GetRigidbody();
        if (body.IsKinematic()) {
            return true;
        }
        return box->GetBoxCollider().Enabled() && glm::length(body.Velocity()) < kRestingSpeed &&
               glm::length(body.AngularVelocity()) < kRestingAngularSpeed &&
               std::ranges::none_of(loose, [box](const Box* other) { return Piled(*box, *other); });
    });
}

} // namespace

SoakRun::SoakRun(const Catalog& catalog, const StoreLayout* layout, Options options)
    : catalog_(catalog), layout_(layout), options_(std::move(options)),
      store_(std::make_unique<MemorySaveStore>()), scene_(std::make_unique<Scene>(options_.seed)) {
    scene_->GetTime().fixedDeltaTime = SimHands::kStep;
    StoreSceneServices services{&catalog_, store_.get()};
    services.layout = layout_;
    BuildStoreScene(*scene_, services);
    checker_ = &SoakChecker::Attach(*scene_);
    checker_->onSecond = [this] {
        MaybeReloadRestocking();
        MaybeReloadMidday();
    };
    player_ = std::make_unique<AutoPlayer>(*scene_);
}

SoakRun::~SoakRun() {
    player_.reset();
    scene_.reset();
}

bool SoakRun::Play() {
    // The moments come from a generator of their own, so the game's draws stay as they were.
    Random moments(options_.seed ^ 0x50a4c0ffeeull);
    player_->Arrive();
    for (int k = 0; k < options_.days; ++k) {
        if (options_.reloads) {
            player_->Hands().RunFor(moments.Range(0.0f, kLongestIdle));
            ReloadMorning();
            restockSeconds_ = moments.Range(1, 31);
            // Minutes of the clock, which steps by five.
            middayMinute_ = moments.Range(DayNightManager::STARTING_TIME / 5 + 1,
                                          CustomerController::CUSTOMER_END_TIME / 5) *
                            5;
        }
        AutoPlayer::DayFigures figures;
        const int shownDay = DayNightManager::Instance()->CurrentDay(); // the clock's "Day {0:00}"
        if (!player_->PlayDay(figures)) {
            checker_->CheckNow();
            unplayed_.push_back("day " + std::to_string(shownDay) +
                                " could not be played to its end (game second " +
                                std::to_string(static_cast<long long>(scene_->GetTime().time)) + ")");
            return false;
        }
        checker_->DayDone(figures.day);
        days_.push_back(figures);
        if (options_.onDay) {
            options_.onDay(figures);
        }
    }
    return true;
}

void SoakRun::ReloadMorning() {
    ++reloads_;
    if (const auto difference = DifferenceAfterReload(*scene_, catalog_, layout_, options_.seed)) {
        checker_->Fail("reload: " + *difference);
    }
}

void SoakRun::MaybeReloadRestocking() {
    const HoldController* hold = HoldController::Instance();
    if (restockSeconds_ <= 0 || --restockSeconds_ > 0) {
        return;
    }
    if (StoreStatus::Instance()->IsOpen()) {
        return; // the player was done before the moment came
    }
    if ((hold != nullptr && hold->IsHolding()) || !BoxesAtRest()) {
        restockSeconds_ = 1; // the next second with empty hands and the boxes at rest
        return;
    }
    ++reloads_;
    if (const auto difference = DifferenceAfterReload(*scene_, catalog_, layout_, options_.seed)) {
        checker_->Fail("reload while restocking: " + *difference);
    }
}

void SoakRun::MaybeReloadMidday() {
    const DayNightManager* clock = DayNightManager::Instance();
    const HoldController* hold = HoldController::Instance();
    if (middayMinute_ < 0 || clock == nullptr || clock->DayEnded() || clock->CurrentTime() < middayMinute_ ||
        !StoreStatus::Instance()->IsOpen() || (hold != nullptr && hold->IsHolding()) || !BoxesAtRest()) {
        return;
    }
    middayMinute_ = -1;
    ++reloads_;
    if (const auto difference = DifferenceAfterReload(*scene_, catalog_, layout_, options_.seed, true)) {
        checker_->Fail("reload in opening hours: " + *difference);
    }
}

std::vector<std::string> SoakRun::Failures() const {
    std::vector<std::string> all = checker_->Failures();
    all.insert(all.end(), unplayed_.begin(), unplayed_.end());
    return all;
}

int SoakRun::Checks() const {
    return checker_->ChecksRun();
}

} // namespace qm
