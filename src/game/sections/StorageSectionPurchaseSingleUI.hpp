#pragma once

#include "game/sections/SectionRowWidgets.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <vector>

namespace qm {

class StorageSectionController;
struct StorageSO;
class StoreLevelController;

// One storage section on the storage page of the computer's management screen.
class StorageSectionPurchaseSingleUI : public Component {
public:
    static constexpr const char* kTitleText = "Storage Section {0}";
    static constexpr const char* kRequiredStoreLevelText = "Required Store Level: {0}";
    static constexpr const char* kRequiredStorageSectionText = "Required Section: {0}";
    static constexpr const char* kCostText = "${0}";

    // Fills the given row widget, which belongs to the list it stands in.
    StorageSectionPurchaseSingleUI(Widget& row, const StorageSO& section);

    const StorageSO& Section() const { return section_; }
    Widget& Row() const { return *widgets_.row; }
    Button& PurchaseButton() const { return *widgets_.purchaseButton; }
    Label& OwnedLabel() const { return *widgets_.ownedLabel; }
    Label& RequiredStoreLevelText() const { return *widgets_.requiredStoreLevelText; }
    Label& RequiredStorageSectionText() const { return *widgets_.requiredSectionText; }
    Label& CostText() const { return *widgets_.costText; }
    Label& HintText() const { return *widgets_.hintText; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateRow();

    Widget& rowWidget_;
    const StorageSO& section_;
    SectionRowWidgets widgets_;
    // Found when the row starts; a row that found them missing stays as it was built.
    const StorageSectionController* storage_ = nullptr;
    const StoreLevelController* level_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
