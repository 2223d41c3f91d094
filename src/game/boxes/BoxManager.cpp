#include "game/boxes/BoxManager.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/BoxPlacement.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/SaveController.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// A saved place farther than this from the store is not one the game could have saved; such a
// box starts at the delivery point, as one that fell out of the world does.
constexpr float kFarAway = 1000.0f;

bool Lost(const glm::vec3& p) {
    return !(std::abs(p.x) <= kFarAway && std::abs(p.y) <= kFarAway && std::abs(p.z) <= kFarAway) ||
           p.y < BoxGenerator::kLostBelowY;
}

bool Upright(const glm::quat& q) {
    const float length = glm::length(q);
    return std::isfinite(length) && length > 0.5f && length < 2.0f;
}

// The floors that are always open: the sections' floors lie behind walls until opened.
std::vector<BoxPlacement::Floor> OpenFloors(const Scene& scene) {
    std::vector<BoxPlacement::Floor> floors;
    if (const StoreLayout* layout = scene.GetService<const StoreLayout>()) {
        for (const StoreLayout::Area& area : layout->areas) {
            if (area.section == -1 && area.storageSection == -1) {
                floors.push_back({area.min, area.max});
            }
        }
    }
    return floors;
}

// Moved boxes keep this far from where the player starts and where deliveries arrive: a box
// against the player would never rest, and one on the delivery spot would meet the next box.
constexpr float kKeepAway = 0.9f;

BoxPlacement::WorldClear ClearOfTheWorld(Scene& scene) {
    PhysicsWorld* world = PhysicsWorld::Find(scene);
    std::vector<glm::vec2> keepAway;
    if (const StoreLayout* layout = scene.GetService<const StoreLayout>()) {
        keepAway = {{layout->points.playerSpawn.x, layout->points.playerSpawn.z},
                    {layout->points.deliveryPoint.x, layout->points.deliveryPoint.z}};
    }
    if (world != nullptr) {
        world->SyncTransforms();
    }
    return [world, keepAway](const glm::vec3& centre, const glm::vec3& half) {
        const glm::vec2 at(centre.x, centre.z);
        const float reach = kKeepAway + std::max(half.x, half.z);
        if (std::any_of(keepAway.begin(), keepAway.end(),
                        [&](const glm::vec2& p) { return glm::distance(at, p) < reach; })) {
            return false;
        }
        // A hair smaller, so that the floor the box stands on does not count.
        const glm::vec3 inner = half - glm::vec3(BoxPlacement::kTolerance);
        return world == nullptr ||
               world->OverlapBox(centre, inner, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)).empty();
    };
}

glm::vec3 SizeOf(BoxSize size) {
    const IDManager* ids = IDManager::Instance();
    const BoxSO* box = ids != nullptr ? ids->GetBoxFromID(static_cast<int>(size)) : nullptr;
    return box != nullptr ? box->size : glm::vec3(0.3f);
}

} // namespace

void BoxManager::Awake() {
    boxDataList_ = save_.Progression.BoxDataList;
    BoxGenerator* generator = BoxGenerator::Instance();
    if (generator == nullptr) {
        return; // the records stay saved for a scene that can make boxes
    }
    // The records are already listed; each box only takes its own back.
    const std::vector<std::shared_ptr<BoxData>> saved = *boxDataList_;
    // Boxes saved on top of each other are spread out before any is made, so that the physics
    // does not have to push a pile apart.
    BoxPlacement placement(OpenFloors(GetScene()), ClearOfTheWorld(GetScene()));
    for (const std::shared_ptr<BoxData>& record : saved) {
        if (Lost(record->pos)) {
            record->pos = generator->DeliveryPoint();
        }
        record->rot = Upright(record->rot) ? glm::normalize(record->rot) : glm::identity<glm::quat>();
        const BoxPlacement::Result place = placement.Place(SizeOf(record->boxSize), record->pos, record->rot);
        if (place.moved) {
            record->pos = place.position;
            record->rot = place.rotation;
        }
        Box* box = generator->SpawnBox(record->boxSize, record->pos, record->rot);
        if (box == nullptr) {
            continue;
        }
        box->SetBoxData(record);
        boxList_.push_back(box);
    }
}

void BoxManager::AddBox(Box& box) {
    if (std::ranges::find(boxList_, &box) != boxList_.end()) {
        return;
    }
    boxDataList_->push_back(box.GetBoxData());
    boxList_.push_back(&box);
}

void BoxManager::RemoveBox(Box& box) {
    const auto it = std::ranges::find(boxList_, &box);
    if (it == boxList_.end()) {
        return;
    }
    std::erase(*boxDataList_, box.GetBoxData());
    boxList_.erase(it);
}

} // namespace qm
