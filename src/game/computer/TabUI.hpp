#pragma once

namespace qm {

class Button;
class Scheduler;

// A sub-tab's button: the open one at full size in the highlighted colour, the others shrunk
// and in the plain colour.
class TabUI {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kClosedScale = 0.8f;

    TabUI(Button& button, Scheduler& scheduler);
    TabUI(const TabUI&) = delete;
    TabUI& operator=(const TabUI&) = delete;
    virtual ~TabUI() = default;

    virtual void OpenTab();
    virtual void CloseTab();
    // The state at start, without animation.
    virtual void SetOpenAtOnce(bool open);

    Button& GetButton() const { return button_; }

protected:
    Scheduler& GetScheduler() const { return scheduler_; }

private:
    void Animate(float toScale, bool toHighlighted);

    Button& button_;
    Scheduler& scheduler_;
};

} // namespace qm
