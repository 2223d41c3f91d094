#include "game/furniture/TrashBin.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/IBinnable.hpp"
#include "game/core/MessageColors.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"

#include <algorithm>

namespace qm {

namespace {

// What goes down with the thing: a box's contents, or the product itself.
int ItemsIn(const GameObject& thing) {
    const IBinnable* binnable = thing.GetComponent<IBinnable>();
    return binnable != nullptr ? binnable->ItemsBinned() : 0;
}

} // namespace

TrashBin::TrashBin(const Settings& settings, const Points& points) : Furniture(settings), points_(points) {}

void TrashBin::Register() {
    if (TrashBinManager* manager = TrashBinManager::Instance()) {
        manager->AddTrashBin(*this);
    }
}

void TrashBin::Unregister() {
    if (TrashBinManager* manager = TrashBinManager::Instance()) {
        manager->RemoveTrashBin(*this);
    }
}

const std::shared_ptr<FurnitureData>& TrashBin::GetFurnitureData() {
    if (!HasFurnitureData()) {
        Register();
    }
    return Furniture::GetFurnitureData();
}

void TrashBin::SetFurnitureData(std::shared_ptr<FurnitureData> data) {
    Furniture::SetFurnitureData(std::move(data));
    Register();
}

void TrashBin::Discard() {
    Furniture::Discard();
    Unregister();
}

void TrashBin::OnDestroy() {
    Unregister();
}

glm::vec3 TrashBin::DiscardPosition() const {
    return points_.discardPosition->Position();
}

void TrashBin::Take(IBinnable& thing) {
    thing.LeaveWorld();
    IBinnable* taken = &thing;
    Dispose(thing.BinnedObject(), [taken] { taken->Bin(); });
}

void TrashBin::OnCollisionEnter(const Contact& contact) {
    // A bin on its way out (thrown, or carried loose) takes nothing with it.
    if (GetFurnitureData()->isThrown) {
        return;
    }
    Collider& other = *contact.otherCollider;
    GameObject& thing = other.Object();
    if (Disposing(thing)) {
        return;
    }
    if (thing.CompareTag(TAG_BOX)) {
        if (IBinnable* box = thing.GetComponentInParent<IBinnable>()) {
            other.SetEnabled(false);
            Dispose(box->BinnedObject(), [box] { box->Bin(); });
        }
        return;
    }
    if (thing.CompareTag(TAG_FURNITURE)) {
        Furniture* piece = thing.GetComponentInParent<Furniture>();
        // Only what the player threw: a piece merely bumping into the bin stays.
        if (piece != nullptr && piece != this && piece->IsThrown()) {
            piece->DisableColliders();
            Dispose(piece->Object(), [piece] { piece->Discard(); });
        }
    }
}

bool TrashBin::Disposing(const GameObject& thing) const {
    const Scheduler& scheduler = GetScene().GetScheduler();
    return std::any_of(disposing_.begin(), disposing_.end(), [&](const auto& entry) {
        return entry.first == &thing && scheduler.IsRunning(entry.second);
    });
}

void TrashBin::Dispose(GameObject& thing, std::function<void()> destroy) {
    Scheduler& scheduler = GetScene().GetScheduler();
    std::erase_if(disposing_, [&scheduler](const auto& entry) { return !scheduler.IsRunning(entry.second); });
    // Whatever carried the thing here (a throw's flight) ends where the bin takes over.
    scheduler.CancelTarget(&thing);
    LiftCap();
    Transform& t = thing.GetTransform();
    const glm::vec3 scale = t.LocalScale();
    const int items = ItemsIn(thing);
    scheduler.Move(t, points_.trashPosition->Position(), kSinkSeconds);
    Scene& scene = GetScene();
    const TweenId sink =
        scheduler.Scale(t, glm::vec3(0.0f), kSinkSeconds).OnComplete([&t, &scene, scale, destroy, items] {
            // Pooled things come back at the size they left with.
            t.SetLocalScale(scale);
            destroy();
            // Counted once gone, so nothing is ever both in the world and among the disposed.
            if (TrashBinManager* bins = TrashBinManager::Instance()) {
                bins->CountDisposed(items);
            }
            Toast(scene, kRecycledMessage, MessageColors::White);
        });
    disposing_.emplace_back(&thing, sink);
}

void TrashBin::LiftCap() {
    Scheduler& scheduler = GetScene().GetScheduler();
    Transform* cap = points_.cap;
    scheduler.MoveLocalY(*cap, kCapOpenY, kCapSeconds).SetEase(Ease::OutCubic).OnComplete([&scheduler, cap] {
        scheduler.MoveLocalY(*cap, kCapClosedY, kCapSeconds)
            .SetDelay(kCapOpenSeconds)
            .SetEase(Ease::OutCubic);
    });
}

} // namespace qm
