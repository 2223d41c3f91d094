#pragma once

#include "game/furniture/Furniture.hpp"
#include "platform/Scheduler.hpp"
#include "platform/physics/ContactListener.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace qm {

class IBinnable;

// A piece of furniture that destroys what is put into it: boxes (thrown in, or handed over by a
// restocker), products the player throws away and furniture the player has thrown at it. Each
// thing sinks in under a lifting lid and is gone with "Item recycled"; nothing is paid back.
class TrashBin : public Furniture, public ContactListener {
public:
    static constexpr const char* TAG_BOX = "Box";
    static constexpr const char* TAG_FURNITURE = "Furniture";
    static constexpr const char* kRecycledMessage = "Item recycled";
    static constexpr float kCapOpenY = 1.0f;
    static constexpr float kCapClosedY = 0.78f;
    static constexpr float kCapSeconds = 0.15f;
    static constexpr float kCapOpenSeconds = 0.5f;
    static constexpr float kSinkSeconds = 0.25f;

    // The bin's authored geometry: a point above the opening things are first carried to, a point
    // inside into which they sink, and the lid.
    struct Points {
        Transform* discardPosition = nullptr;
        Transform* trashPosition = nullptr;
        Transform* cap = nullptr;
    };

    TrashBin(const Settings& settings, const Points& points);

    // Reading the first record, or assigning one, puts the bin on the list restockers search.
    const std::shared_ptr<FurnitureData>& GetFurnitureData() override;
    void SetFurnitureData(std::shared_ptr<FurnitureData> data) override;
    void Discard() override;

    glm::vec3 DiscardPosition() const;
    // Takes a thing handed to it (a box, a product) as it would one thrown in.
    void Take(IBinnable& thing);

protected:
    void OnCollisionEnter(const Contact& contact) override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
    bool Disposing(const GameObject& thing) const;
    // Carries the thing in and destroys it with destroy once it has shrunk away.
    void Dispose(GameObject& thing, std::function<void()> destroy);
    void LiftCap();

    Points points_;
    // Things on their way in, with the tween that ends them.
    std::vector<std::pair<const GameObject*, TweenId>> disposing_;
};

} // namespace qm
