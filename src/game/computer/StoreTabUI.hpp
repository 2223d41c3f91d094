/*
 * Declares the computer's shop tab, which holds a sub-tab each for products, furniture and decor,
 * and the buttons and total labels of the cart. The panel and the catalog come in by reference and
 * have to outlive the tab. The widget pointers start as null and the accessors dereference them
 * unchecked, so the widgets must be built before another screen asks for one.
 */
#pragma once

#include "game/computer/PanelTabUI.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <vector>

namespace qm {

class BoxPurchaseSingleUI;
class Button;
class ComputerStoreController;
class FurniturePurchaseSingleUI;
class Label;
class ScrollList;
class ScrollPanel;
class Widget;
struct Catalog;

// The shop: products, furniture (with the empty boxes) and decor, and the cart's badge with
// the buttons that open the cart panel or empty the cart.
class StoreTabUI : public Component, public SceneInstance<StoreTabUI> {
public:
    // The values double as indexes into subTabs_, so the order here and the order in which the
    // sub-tabs are stored must agree.
    enum class Tab { Products = 0, Furnitures = 1, Decors = 2 };

    StoreTabUI(Widget& panel, const Catalog& catalog) : panel_(panel), catalog_(catalog) {}

    void OpenTab(Tab tab);
    Tab CurrentTab() const { return currentTab_; }

    Widget& Panel() const { return panel_; }
    ScrollList& ProductList() const { return *productList_; }
    ScrollPanel& FurnituresContent() const { return *furnituresContent_; }
    // Empty here; the decor rows are added by the store's decor screens.
    ScrollPanel& DecorsContent() const { return *decorsContent_; }
    const std::vector<FurniturePurchaseSingleUI*>& FurnitureRows() const { return furnitureRows_; }
    const std::vector<BoxPurchaseSingleUI*>& BoxRows() const { return boxRows_; }
    // There is no range check: asking for Decors, index 2, needs three entries in subTabs_
    // already.
    PanelTabUI& SubTab(Tab tab) const { return *subTabs_[static_cast<std::size_t>(tab)]; }

    Button& CartButton() const { return *cartButton_; }
    Button& BuyButton() const { return *buyButton_; }
    Button& ClearButton() const { return *clearButton_; }
    Label& TotalCostText() const { return *totalCostText_; }
    Label& TotalCountText() const { return *totalCountText_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildTopBar();
    void BuildSubTabs();
    void BuildFurnitureRows();
    ScrollPanel& AddScrollPanel(Widget& parent);
    void ShowCartTotals(const ComputerStoreController& cart);

    Widget& panel_;
    const Catalog& catalog_;
    // Owned here. The class declares no destructor, so PanelTabUI must be a complete type in this
    // header, while the widgets below can stay forward declared because they are held as plain
    // pointers.
    std::vector<std::unique_ptr<PanelTabUI>> subTabs_;
    Tab currentTab_ = Tab::Products;
    ScrollList* productList_ = nullptr;
    ScrollPanel* furnituresContent_ = nullptr;
    ScrollPanel* decorsContent_ = nullptr;
    std::vector<FurniturePurchaseSingleUI*> furnitureRows_;
    std::vector<BoxPurchaseSingleUI*> boxRows_;
    Button* cartButton_ = nullptr;
    Button* buyButton_ = nullptr;
    Button* clearButton_ = nullptr;
    Label* totalCostText_ = nullptr;
    Label* totalCountText_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
