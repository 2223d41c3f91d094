/*
 * Builds the portal's header, its two tab buttons and their sliding panels, and animates the
 * change from one tab to the other. Awake sets both tabs to their resting state without animation,
 * and Start connects the buttons. OpenTab then closes the current tab and opens the new one at the
 * same time. The animations are registered under the widget they move, so that a later change can
 * cancel them.
 */
#include "game/computer/OrderPortalUI.hpp"

#include "game/computer/PortalWidgets.hpp"
#include "game/core/ColorUtility.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/ScreenStyle.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace qm {

namespace {
// Tall enough that the money, level and clock counters stay over the header, not the panels.
constexpr float kHeader = 150.0f;
constexpr float kColumn = 240.0f;
// Narrow enough to leave the money, energy and level counters on the left uncovered.
constexpr float kPanelWidth = 1400.0f;
constexpr glm::vec4 kHeaderBack{0.07f, 0.1f, 0.16f, 1.0f};
constexpr glm::vec4 kLogo{0.55f, 0.78f, 1.0f, 1.0f};

void SetX(Widget& widget, float x) {
    widget.SetAnchoredPosition({x, widget.AnchoredPosition().y});
}

// Starts from where the widget is now, so a slide turned round halfway does not jump. The target
// set here is what CancelTarget looks for.
void MoveX(Scheduler& scheduler, Widget& widget, float to, float seconds) {
    Widget* w = &widget;
    scheduler.Value(widget.AnchoredPosition().x, to, seconds, [w](float x) { SetX(*w, x); }).SetTarget(w);
}
} // namespace

void OrderPortalUI::Awake() {
    auto& header = root_.AddChild<Image>("Header");
    header.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    header.SetPivot({0.5f, 1.0f});
    header.SetSize({0.0f, kHeader});
    header.SetColor(kHeaderBack);
    // Left of the header's middle, where toasts slide in, and right of the money panel.
    PortalWidgets::AddText(header, "Logo", "Zmazon", {{0.5f, 0.5f}, {-460.0f, 0.0f}, {300.0f, 90.0f}}, 64.0f,
                           true)
        .SetColor(kLogo);

    storeButton_ = &PortalWidgets::AddButton(
        root_, "StoreButton", "Store", {{0.0f, 1.0f}, {kButtonClosedX, -kHeader - 150.0f}, {170.0f, 110.0f}});
    manageButton_ =
        &PortalWidgets::AddButton(root_, "ManageButton", "Manage",
                                  {{0.0f, 1.0f}, {kButtonClosedX, -kHeader - 280.0f}, {170.0f, 110.0f}});
    storeButton_->TextLabel()->SetFontSize(30.0f);
    manageButton_->TextLabel()->SetFontSize(30.0f);

    // The panels slide in from the left and are clipped at the button column.
    auto& area = root_.AddChild<Widget>("TabArea");
    area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.SetPivot({1.0f, 0.0f});
    // Measured against the root: 240 narrower and 150 shorter. With the pivot at the lower right,
    // the space left over falls to the button column and the header.
    area.SetSize({-kColumn, -kHeader});
    area.SetClipsChildren(true);
    for (Image** panel : {&storePanel_, &managePanel_}) {
        *panel = &PortalWidgets::AddPanel(area, panel == &storePanel_ ? "StorePanel" : "ManagePanel",
                                          {{1.0f, 0.5f}, {kPanelClosedX, 0.0f}, {kPanelWidth, 0.0f}});
        (*panel)->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
        (*panel)->SetSize({kPanelWidth, -36.0f});
    }
    // The store tab starts open because currentTab_ starts as Store; if the two differed, the
    // first press could close the wrong tab or do nothing.
    SetAtOnce(*storeButton_, *storePanel_, true);
    SetAtOnce(*manageButton_, *managePanel_, false);
}

void OrderPortalUI::Start() {
    storeClicked_ = storeButton_->OnClick.Subscribe([this] { OpenTab(Tab::Store); });
    manageClicked_ = manageButton_->OnClick.Subscribe([this] { OpenTab(Tab::Manage); });
}

void OrderPortalUI::OpenTab(Tab tab) {
    Cue(GetScene(), AudioName::ButtonClick);
    // Pressing the open tab gives just the click, without replaying the slide.
    if (tab == currentTab_) {
        return;
    }
    // Must come before currentTab_ changes, as it still names the tab to close.
    CloseMainTab(ButtonOf(currentTab_), PanelOf(currentTab_));
    OpenMainTab(ButtonOf(tab), PanelOf(tab));
    currentTab_ = tab;
}

// Moves the button out and lights it up while the panel slides in, all over the same 0.3 seconds.
void OrderPortalUI::OpenMainTab(Button& button, Image& panel) {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(&button);
    // A close still running on this panel would end by deactivating it, so it is dropped before
    // the panel is opened again.
    scheduler.CancelTarget(&panel);
    MoveX(scheduler, button, kButtonOpenX, kSeconds);
    Button* b = &button;
    scheduler.Value(0.0f, 1.0f, kSeconds, [b](float t) { b->SetColor(ColorUtility::ToHighlighted(t)); })
        .SetTarget(b);
    // Activated before the slide, so that the panel is visible while it comes in.
    panel.SetActive(true);
    MoveX(scheduler, panel, kPanelOpenX, kSeconds);
}

// The reverse of OpenMainTab, except that the panel stays active until its slide has ended; hiding
// it at once would cut the animation off.
void OrderPortalUI::CloseMainTab(Button& button, Image& panel) {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(&button);
    scheduler.CancelTarget(&panel);
    MoveX(scheduler, button, kButtonClosedX, kSeconds);
    Button* b = &button;
    scheduler.Value(0.0f, 1.0f, kSeconds, [b](float t) { b->SetColor(ColorUtility::FromHighlighted(t)); })
        .SetTarget(b);
    Image* p = &panel;
    // Written out instead of using MoveX, which returns nothing to attach the completion step to.
    scheduler.Value(panel.AnchoredPosition().x, kPanelClosedX, kSeconds, [p](float x) { SetX(*p, x); })
        .SetTarget(p)
        .OnComplete([p] { p->SetActive(false); });
}

// Sets the same end states as the two animated methods, so the first animation starts from the
// right place and colour.
void OrderPortalUI::SetAtOnce(Button& button, Image& panel, bool open) {
    SetX(button, open ? kButtonOpenX : kButtonClosedX);
    button.SetColor(open ? ColorUtility::HighlightedColor : ColorUtility::UnhighlightedColor);
    SetX(panel, open ? kPanelOpenX : kPanelClosedX);
    panel.SetActive(open);
}

void OrderPortalUI::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    storeClicked_.Reset();
    manageClicked_.Reset();
}

} // namespace qm
