/*
 * Builds four sub-tabs under a row of buttons and switches between them. Awake makes a button, a
 * fading page and a scroll list for each name; Start fills the license list and connects the
 * buttons. The page lists are filled in the order of the Tab values, which serve as indexes into
 * them.
 */
#include "game/computer/ManageTabUI.hpp"

#include "game/computer/LicensePurchaseSingleUI.hpp"
#include "game/computer/PortalWidgets.hpp"
#include "game/computer/ScrollPanel.hpp"
#include "game/core/Feedback.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FadeGroup.hpp"

#include <string>

namespace qm {

namespace {
constexpr float kTopBar = 110.0f;
} // namespace

void ManageTabUI::Awake() {
    auto& area = panel_.AddChild<Widget>("SubTabArea");
    area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.SetPivot({0.5f, 0.0f});
    // The size is relative to the panel: 126 less in height and 16 up from the bottom, which
    // leaves 110 free at the top for the buttons.
    area.SetSize({-32.0f, -kTopBar - 16.0f});
    area.SetAnchoredPosition({0.0f, 16.0f});
    area.SetClipsChildren(true);
    Scheduler& scheduler = GetScene().GetScheduler();
    // Must keep the order of the Tab enum, since Content and SubTab index by its values.
    const char* names[] = {"Licenses", "Growth", "Storage", "Services"};
    for (int i = 0; i < 4; ++i) {
        Button& button = PortalWidgets::AddButton(
            panel_, std::string(names[i]) + "Button", names[i],
            {{0.0f, 1.0f}, {24.0f + static_cast<float>(i) * 250.0f, -20.0f}, {236.0f, 76.0f}});
        auto& sub = area.AddChild<FadeGroup>(std::string(names[i]) + "Tab");
        sub.StretchToParent();
        auto& list = sub.AddChild<ScrollPanel>("List");
        list.StretchToParent(8.0f);
        contents_.push_back(&list);
        subTabs_.push_back(std::make_unique<PanelTabUI>(button, sub, scheduler));
        // The first page starts open, matching the initial value of currentTab_.
        subTabs_.back()->SetOpenAtOnce(i == 0);
    }
}

void ManageTabUI::Start() {
    for (const LicenseSO& license : catalog_.licenseList) {
        licenseRows_.push_back(&LicensesContent().AddRow<LicensePurchaseSingleUI>(
            "License", LicensePurchaseSingleUI::kHeight, GetScene(), license));
    }
    for (std::size_t i = 0; i < subTabs_.size(); ++i) {
        // Copied into the handler, so each button keeps its own tab after the loop moves on.
        const Tab tab = static_cast<Tab>(i);
        subscriptions_.push_back(subTabs_[i]->GetButton().OnClick.Subscribe([this, tab] { OpenTab(tab); }));
    }
}

void ManageTabUI::OpenTab(Tab tab) {
    // Sounds even when the pressed tab is already open.
    Cue(GetScene(), AudioName::ButtonClick);
    if (tab == currentTab_) {
        return;
    }
    SubTab(currentTab_).CloseTab();
    SubTab(tab).OpenTab();
    currentTab_ = tab;
}

void ManageTabUI::OnDestroy() {
    subscriptions_.clear();
}

} // namespace qm
