#pragma once

#include "game/computer/TabUI.hpp"

namespace qm {

class FadeGroup;

// A sub-tab that also owns its panel: the panel drops in from above while it fades in, and
// rises away fading out before it hides.
class PanelTabUI : public TabUI {
public:
    static constexpr float kHiddenY = 950.0f;

    PanelTabUI(Button& button, FadeGroup& panel, Scheduler& scheduler)
        : TabUI(button, scheduler), panel_(panel) {}

    void OpenTab() override;
    void CloseTab() override;
    void SetOpenAtOnce(bool open) override;

    FadeGroup& Panel() const { return panel_; }

private:
    FadeGroup& panel_;
};

} // namespace qm
