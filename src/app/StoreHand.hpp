#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <map>
#include <string>

namespace qm {

class Checkout;
class DisplaySlot;
class Transform;

// A store run for a benchmark without a player: in the morning every display slot is filled
// and every product priced at its market price, then the sign is turned to open. Afterwards
// the hand keeps the shelves topped up and works every counter the way the player does (scan
// each item as it lands, take the payment, hand back), one action at a time at a brisk pace.
class StoreHand : public Component, public SceneInstance<StoreHand> {
public:
    static constexpr float kActionSeconds = 0.2f;
    static constexpr float kRestockSeconds = 2.0f;
    // While the allowance is forced, a new customer comes in this often whenever there is room.
    static constexpr float kArrivalSeconds = 0.25f;

    // customers > 0 holds the store's allowance at that many; 0 keeps the store's own.
    explicit StoreHand(int customers) : customers_(customers) {}

    // Runs the scene at the fixed step until the store holds its allowance, then a while longer
    // so the visits are spread over all their stages; gives up after a few game minutes.
    void FillStore(float step);
    int Served() const { return served_; }
    // The head count: now, and on average since FillStore.
    std::string Describe() const;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    struct Counter {
        Checkout* checkout;
        float wait = 0.0f;
        int next = 0;
    };

    void Stock();
    void Price();
    void Open();
    void Work(Counter& counter);

    int customers_;
    std::map<DisplaySlot*, int> slotProducts_;
    std::map<Checkout*, Counter> counters_;
    Transform* hand_ = nullptr;
    float restock_ = 0.0f;
    int served_ = 0;
    double headCounts_ = 0.0;
    int frames_ = 0;
};

} // namespace qm
