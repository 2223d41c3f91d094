#pragma once

#include "game/computer/PanelTabUI.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <memory>
#include <vector>

namespace qm {

class LicensePurchaseSingleUI;
class ScrollPanel;
class Widget;
struct Catalog;

// The store's management: licenses, growth (store sections), storage sections and services.
// The licenses are listed here; the other lists belong to their own systems, which add their
// rows to the content panels below (ScrollPanel::AddRow) when the scene starts.
class ManageTabUI : public Component, public SceneInstance<ManageTabUI> {
public:
    enum class Tab { Licenses = 0, Growth = 1, Storage = 2, Services = 3 };

    ManageTabUI(Widget& panel, const Catalog& catalog) : panel_(panel), catalog_(catalog) {}

    void OpenTab(Tab tab);
    Tab CurrentTab() const { return currentTab_; }

    Widget& Panel() const { return panel_; }
    ScrollPanel& LicensesContent() const { return Content(Tab::Licenses); }
    ScrollPanel& GrowthContent() const { return Content(Tab::Growth); }
    ScrollPanel& StorageContent() const { return Content(Tab::Storage); }
    ScrollPanel& ServicesContent() const { return Content(Tab::Services); }
    ScrollPanel& Content(Tab tab) const { return *contents_[static_cast<std::size_t>(tab)]; }
    PanelTabUI& SubTab(Tab tab) const { return *subTabs_[static_cast<std::size_t>(tab)]; }
    const std::vector<LicensePurchaseSingleUI*>& LicenseRows() const { return licenseRows_; }

protected:
    void Awake() override;
    // The license rows read the license and level controllers, which all exist by now.
    void Start() override;
    void OnDestroy() override;

private:
    Widget& panel_;
    const Catalog& catalog_;
    std::vector<std::unique_ptr<PanelTabUI>> subTabs_;
    std::vector<ScrollPanel*> contents_;
    std::vector<LicensePurchaseSingleUI*> licenseRows_;
    Tab currentTab_ = Tab::Licenses;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
