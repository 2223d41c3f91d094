#pragma once

#include "platform/Component.hpp"

#include <glm/glm.hpp>
#include <string>

namespace qm {

class WorldText;

// The counter's small screen, facing the one who works it: the waiting text between customers,
// the running total while scanning, and during payment either the cash panel (received, total,
// change, given) or the card panel (total).
class CheckoutScreen : public Component {
public:
    static constexpr const char* kWaitingText = "Next customer, please";

    struct Texts {
        WorldText* waitingText = nullptr;
        WorldText* totalAmountText = nullptr;
        WorldText* cashReceivedAmountText = nullptr;
        WorldText* cashTotalAmountText = nullptr;
        WorldText* cashChangeAmountText = nullptr;
        WorldText* cashGiveAmountText = nullptr;
        WorldText* cashCaptionText = nullptr; // what each amount of the cash panel is
        WorldText* cardTotalAmountText = nullptr;
    };

    explicit CheckoutScreen(const Texts& texts) : texts_(texts) {}

    void ShowWaiting();
    void ShowTotal(const std::string& text);
    void HideTotal();
    void ShowCashPanel(float received, float total, float change);
    void SetGiven(const std::string& text, const glm::vec4& color);
    void ShowCardPanel(const std::string& total);

    const Texts& GetTexts() const { return texts_; }
    bool WaitingShown() const;
    bool TotalShown() const;
    bool CashPanelShown() const;
    bool CardPanelShown() const;

protected:
    void Awake() override { ShowWaiting(); }

private:
    void SetCashPanel(bool visible);
    void SetCardPanel(bool visible);

    Texts texts_;
};

} // namespace qm
