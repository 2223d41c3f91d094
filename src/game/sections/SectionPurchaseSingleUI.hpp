#pragma once

#include "game/sections/SectionRowWidgets.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <vector>

namespace qm {

class SectionController;
struct SectionSO;
class StoreLevelController;

// One store section on the growth page of the computer's management screen.
class SectionPurchaseSingleUI : public Component {
public:
    static constexpr const char* kTitleText = "Store Section {0}";
    static constexpr const char* kRequiredStoreLevelText = "Required Store Level: {0}";
    static constexpr const char* kRequiredSectionText = "Required Section: {0}";
    static constexpr const char* kCostText = "${0}";

    // Fills the given row widget, which belongs to the list it stands in.
    SectionPurchaseSingleUI(Widget& row, const SectionSO& section);

    const SectionSO& Section() const { return section_; }
    Widget& Row() const { return *widgets_.row; }
    Button& PurchaseButton() const { return *widgets_.purchaseButton; }
    Label& OwnedLabel() const { return *widgets_.ownedLabel; }
    Label& RequiredStoreLevelText() const { return *widgets_.requiredStoreLevelText; }
    Label& RequiredSectionText() const { return *widgets_.requiredSectionText; }
    Label& CostText() const { return *widgets_.costText; }
    Label& HintText() const { return *widgets_.hintText; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateRow();

    Widget& rowWidget_;
    const SectionSO& section_;
    SectionRowWidgets widgets_;
    // Found when the row starts; a row that found them missing stays as it was built.
    const SectionController* sections_ = nullptr;
    const StoreLevelController* level_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
