#pragma once

#include <memory>
#include <string>

namespace qm {

class Button;
class Label;
class Image;
class Widget;

// The widgets of one section row on the computer's management screen, shared by the store and
// the storage rows: a title, the level and prerequisite requirements, the cost, and either the
// purchase button or the owned label, drawn into a row widget that the list has made.
struct SectionRowWidgets {
    static constexpr float kRowHeight = 120.0f;
    static constexpr const char* kBuyText = "Buy";
    static constexpr const char* kOwnedText = "Owned";

    Widget* row = nullptr;
    Label* title = nullptr;
    Label* requiredStoreLevelText = nullptr;
    Label* requiredSectionText = nullptr;
    Label* costText = nullptr;
    Button* purchaseButton = nullptr;
    Label* ownedLabel = nullptr;
    std::weak_ptr<void> rowLife;

    void Build(Widget& panel, const std::string& titleText);
    // False once the list has gone with its screen.
    bool Alive() const { return row != nullptr && !rowLife.expired(); }
    // Shows the requirement colours and the button or the owned label as the row's rules say.
    void Show(bool levelMet, bool prerequisiteMet, bool owned);
};

} // namespace qm
