#pragma once

#include "platform/Event.hpp"
#include "platform/ui/Image.hpp"

#include <string>

namespace qm {

class Button;
class Label;
class Scene;
struct LicenseSO;

// One license in the Manage tab: what it unlocks, the store level it needs and its price. The
// buy button is offered only while the level is reached and the license is not owned yet; a
// red hint beside it says what stands in the way (the level, or money short of the price).
class LicensePurchaseSingleUI : public Image {
public:
    static constexpr float kHeight = 130.0f;
    static constexpr const char* kOwnedText = "Owned";
    static constexpr const char* kNotEnoughCashText = "Not enough cash!";

    // The scene hears the buy button's cue.
    LicensePurchaseSingleUI(std::string name, Scene& scene, const LicenseSO& license);

    void PurchaseLicense();
    void UpdateUI();

    const LicenseSO& License() const { return license_; }
    Button& PurchaseButton() const { return *purchaseButton_; }
    Label& OwnedMark() const { return *ownedMark_; }
    Label& RequiredStoreLevelText() const { return *requiredStoreLevelText_; }
    Label& CostText() const { return *costText_; }
    Label& ProductsText() const { return *productsText_; }
    Label& HintText() const { return *hintText_; }

private:
    Scene& scene_;
    const LicenseSO& license_;
    Button* purchaseButton_ = nullptr;
    Label* ownedMark_ = nullptr;
    Label* requiredStoreLevelText_ = nullptr;
    Label* costText_ = nullptr;
    Label* productsText_ = nullptr;
    Label* hintText_ = nullptr;
    Subscription clicked_;
    Subscription levelUpdated_;
    Subscription licensePurchased_;
    Subscription moneyUpdated_;
};

} // namespace qm
