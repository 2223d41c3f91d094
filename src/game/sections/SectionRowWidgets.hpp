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
    static constexpr const char* kNotEnoughCashText = "Not enough cash!";

    Widget* row = nullptr;
    Label* title = nullptr;
    Label* requiredStoreLevelText = nullptr;
    Label* requiredSectionText = nullptr;
    Label* costText = nullptr;
    Button* purchaseButton = nullptr;
    Label* ownedLabel = nullptr;
    // Beside the button, in red: why it is greyed out, or that the money falls short of the cost.
    Label* hintText = nullptr;
    std::weak_ptr<void> rowLife;

    void Build(Widget& panel, const std::string& titleText);
    // False once the list has gone with its screen.
    bool Alive() const { return row != nullptr && !rowLife.expired(); }
    // Shows the requirement colours and the button or the owned label as the row's rules say,
    // and the hint of what stands in the way of buying.
    void Show(bool levelMet, bool prerequisiteMet, bool owned, bool affordable);
    // The prerequisite line is left out for a section that has none (its ID is negative).
    void ShowPrerequisite(const std::string& text, int prerequisiteID);
};

} // namespace qm
