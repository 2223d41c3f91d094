/*
 * Holds the two-tab state of the portal together with the resting positions its animations run
 * between. The root widget is passed in by reference and must outlive the component, while the
 * buttons and panels are created in Awake.
 */
#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

class Button;
class Image;
class Widget;

// The order portal on the computer's screen: the Store and Manage tabs, whose buttons stand in
// a column on the left and whose panels slide in from the left.
class OrderPortalUI : public Component, public SceneInstance<OrderPortalUI> {
public:
    enum class Tab { Store = 0, Manage = 1 };

    static constexpr float kSeconds = 0.3f;
    static constexpr float kButtonClosedX = 20.0f;
    // An open button stands 45 further right than a closed one; with a width of 170 it ends at
    // 235, just inside the 240 wide column.
    static constexpr float kButtonOpenX = 65.0f;
    static constexpr float kPanelClosedX = -1640.0f;
    static constexpr float kPanelOpenX = -92.51f;

    explicit OrderPortalUI(Widget& root) : root_(root) {}

    void OpenTab(Tab tab);
    Tab CurrentTab() const { return currentTab_; }

    // These four dereference pointers that are null until Awake has run, so they may be called
    // only after it.
    Button& StoreButton() const { return *storeButton_; }
    Button& ManageButton() const { return *manageButton_; }
    Image& StorePanel() const { return *storePanel_; }
    Image& ManagePanel() const { return *managePanel_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenMainTab(Button& button, Image& panel);
    void CloseMainTab(Button& button, Image& panel);
    void SetAtOnce(Button& button, Image& panel, bool open);
    // With two tabs, whatever is not Store counts as Manage; a third tab would need its own case
    // here and in PanelOf.
    Button& ButtonOf(Tab tab) const { return tab == Tab::Store ? *storeButton_ : *manageButton_; }
    Image& PanelOf(Tab tab) const { return tab == Tab::Store ? *storePanel_ : *managePanel_; }

    Widget& root_;
    Button* storeButton_ = nullptr;
    Button* manageButton_ = nullptr;
    Image* storePanel_ = nullptr;
    Image* managePanel_ = nullptr;
    Tab currentTab_ = Tab::Store;
    Subscription storeClicked_;
    Subscription manageClicked_;
};

} // namespace qm
