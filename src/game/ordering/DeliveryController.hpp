#pragma once

#include "game/store/CartProductQuantity.hpp"
#include "game/store/SaveFields.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace qm {

class BoxGenerator;
class IDManager;
struct ProductSO;
class SaveController;
class StoreLevelController;

// Works off the paid order lines: each line becomes boxes or furniture at the delivery point,
// half a second apart. A line stays in the saved queue, its quantity lowered as each object is
// made, until its last object exists, so a save at any moment holds exactly what is still owed.
class DeliveryController : public Component, public SceneInstance<DeliveryController> {
public:
    using OrderLine = std::shared_ptr<CartProductQuantity>;

    static constexpr const char* kDeliveredText = "Package(s) delivered!";
    static constexpr float kSpawnInterval = 0.5f;
    static constexpr int kEmptyBoxExperience = 1;

    DeliveryController(const glm::vec3& deliveryLocation, SaveController& save, const IDManager& ids,
                       StoreLevelController& level, BoxGenerator& boxes)
        : deliveryLocation_(deliveryLocation), save_(save), ids_(ids), level_(level), boxes_(boxes) {}

    // Queues the line objects themselves, in order, behind what is already queued.
    void SetDeliveryItems(const std::vector<OrderLine>& productQuantityList);
    // Starts the oldest line that has not started yet; nothing when every queued line has.
    void Deliver();
    // The banner shows while anything is still owed.
    void CheckIfDeliveryPending();
    // Hides the banner while another screen needs the space (the checkout counter), and lets
    // it come back afterwards when something is still owed.
    void SetBannerSuppressed(bool suppressed);
    void GrantStoreExperience();

    const glm::vec3& DeliveryLocation() const { return deliveryLocation_; }
    int DeliveryCount() const;
    // Every line still owed, oldest first, started or not.
    const std::vector<OrderLine>& DeliveryOrders() const { return *deliveryOrders_; }
    bool HasPendingDelivery() const { return !deliveryOrders_->empty(); }
    bool BannerVisible() const { return bannerVisible_; }
    // Items brought in inside product boxes since the scene started.
    int DeliveredItems() const { return deliveredItems_; }

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    bool IsStarted(const OrderLine& line) const;
    void StartLine(const OrderLine& line);
    void MakeEmptyBox(const CartProductQuantity& line);
    void MakeFurniture(int furnitureID);
    void MakeProductBox(const CartProductQuantity& line, const ProductSO* product);
    // One object of the line exists now: it is owed one less.
    void WorkOffOne(const OrderLine& line);

    glm::vec3 deliveryLocation_;
    SaveController& save_;
    const IDManager& ids_;
    StoreLevelController& level_;
    BoxGenerator& boxes_;
    SharedList<OrderLine> deliveryOrders_ = MakeSharedList<OrderLine>();
    // Lines whose objects are being made now; not saved, so after a reload every owed line
    // starts again from what it still holds.
    std::vector<OrderLine> startedLines_;
    bool bannerSuppressed_ = false;
    bool bannerVisible_ = false;
    int deliveredItems_ = 0;
};

} // namespace qm
