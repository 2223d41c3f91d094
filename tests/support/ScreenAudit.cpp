#include "support/ScreenAudit.hpp"

#include "game/core/ScreenStyle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"
#include "support/WidgetPath.hpp"

#include <algorithm>
#include <functional>

namespace qm::test {
namespace {

// Less overlap than this is an edge or a shadow touching, not a cover.
constexpr float kOverlapSlack = 2.0f;
constexpr float kSeenAlpha = 0.02f;

// The part of the widget left in view by the lists and panels that clip it; empty when none.
Rect ShownRect(const Widget& widget, const Rect& screen) {
    Rect r = widget.ScreenRect();
    r.min = glm::max(r.min, screen.min);
    r.max = glm::min(r.max, screen.max);
    for (const Widget* w = widget.Parent(); w != nullptr; w = w->Parent()) {
        if (w->ClipsChildren()) {
            const Rect clip = w->ScreenRect();
            r.min = glm::max(r.min, clip.min);
            r.max = glm::min(r.max, clip.max);
        }
    }
    return r;
}

// A list's row cut in half by the list's edge is scrolled to, not pressed at: a button counts
// as in view when its centre is.
bool InView(const Widget& widget, const Rect& screen) {
    return ShownRect(widget, screen).Contains(widget.ScreenRect().Center());
}

bool IsEmpty(const Rect& r) {
    return r.max.x - r.min.x <= kOverlapSlack || r.max.y - r.min.y <= kOverlapSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.min, b.min);
    const glm::vec2 hi = glm::min(a.max, b.max);
    return hi.x - lo.x > kOverlapSlack && hi.y - lo.y > kOverlapSlack;
}

// Whether the widget paints anything: an image with colour, or a label with text.
bool Paints(const Widget& widget) {
    if (widget.EffectiveAlpha() < kSeenAlpha) {
        return false;
    }
    if (const auto* label = dynamic_cast<const Label*>(&widget)) {
        return !label->PlainText().empty() && label->DrawColor().w >= kSeenAlpha;
    }
    return dynamic_cast<const Image*>(&widget) != nullptr && widget.DrawColor().w >= kSeenAlpha;
}

// Every shown widget in drawing order, each with the canvas child (its screen) it belongs to.
struct Drawn {
    const Widget* widget;
    const Widget* screen;
};
std::vector<Drawn> DrawOrder(const Canvas& canvas) {
    std::vector<Drawn> out;
    std::function<void(const Widget&, const Widget*)> walk = [&](const Widget& w, const Widget* screen) {
        if (!w.ActiveSelf()) {
            return;
        }
        out.push_back({&w, screen});
        for (std::size_t i = 0; i < w.ChildCount(); ++i) {
            walk(w.Child(i), screen);
        }
    };
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
        walk(canvas.Child(i), &canvas.Child(i));
    }
    return out;
}

// A screen's heading: text set at a title's size or larger (a logo, a dialog's name).
bool IsTitle(const Widget& widget) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    return label != nullptr && label->FontSize() >= ScreenStyle::TitleSize;
}

} // namespace

std::vector<std::string> UnreachableButtons(TestScene& game, const Widget* modal) {
    const Canvas& canvas = game.GetCanvas();
    const Rect screen{glm::vec2(0.0f), canvas.CanvasSize()};
    std::vector<std::string> found;
    for (const Drawn& d : DrawOrder(canvas)) {
        const auto* button = dynamic_cast<const Button*>(d.widget);
        if (button == nullptr || !button->IsInteractable() || button->EffectiveAlpha() < kSeenAlpha ||
            !InView(*button, screen)) {
            continue;
        }
        if (modal != nullptr && !modal->IsSelfOrAncestorOf(button) &&
            modal->IsSelfOrAncestorOf(canvas.HitTest(button->ScreenRect().Center()))) {
            continue; // behind the dialog, as it should be
        }
        const std::string why = game.WhyUnreachable(*button);
        if (!why.empty()) {
            found.push_back(why);
        }
    }
    return found;
}

std::vector<std::string> CoveredByOtherScreens(TestScene& game) {
    const Canvas& canvas = game.GetCanvas();
    const Rect screen{glm::vec2(0.0f), canvas.CanvasSize()};
    const std::vector<Drawn> order = DrawOrder(canvas);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Widget& target = *order[i].widget;
        const auto* button = dynamic_cast<const Button*>(&target);
        const bool wanted = (button != nullptr && button->IsInteractable()) || IsTitle(target);
        if (!wanted || !Paints(target)) {
            continue;
        }
        const Rect shown = ShownRect(target, screen);
        if (IsEmpty(shown)) {
            continue;
        }
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            const Widget& over = *order[j].widget;
            if (order[j].screen == order[i].screen || !Paints(over)) {
                continue;
            }
            if (Overlap(shown, ShownRect(over, screen))) {
                found.push_back(QuotedWidgetPath(target) + " lies under " + QuotedWidgetPath(over));
                break;
            }
        }
    }
    return found;
}

} // namespace qm::test
