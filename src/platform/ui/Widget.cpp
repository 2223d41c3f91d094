/*
 * Implements the widget tree: ownership, activity, layout and the state inherited from ancestors.
 * Nothing derived is cached; rectangles, placements, opacity and activity are worked out on each
 * call by walking parent_ links, so a change to an ancestor takes effect at once. Layout goes in
 * two stages: LocalRect resolves anchors in unscaled space, then WorldPlacement folds in the
 * scales to reach the canvas. Hit testing builds on both through ScreenRect.
 */
#include "platform/ui/Widget.hpp"

#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace qm {

Widget::Widget(std::string name) : name_(std::move(name)) {}

Widget::~Widget() = default;

// Walks one name per step, so "a/b" looks for a among the direct children and then b among a's. Of
// siblings with the same name the first wins, with no backtracking if the rest of the path fails
// below it.
Widget* Widget::Find(std::string_view path) const {
    const Widget* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const Widget* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this widget and yields null rather than the widget itself.
    return node == this ? nullptr : const_cast<Widget*>(node);
}

void Widget::DestroyChild(Widget& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return;
    }
    // Take it out first, so that nothing reaches it through the tree while it is destroyed.
    std::unique_ptr<Widget> doomed = std::move(*it);
    children_.erase(it);
    doomed.reset();
}

void Widget::DestroyChildren() {
    // The children are moved to a local list first, so children_ is already empty while their
    // destructors run.
    std::vector<std::unique_ptr<Widget>> doomed = std::move(children_);
    children_.clear();
    doomed.clear();
}

void Widget::SetAsLastSibling() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // Rotating moves this widget to the end and keeps the others in order: A, B, C becomes B, C, A
    // when A is raised.
    std::rotate(it, it + 1, siblings.end());
}

int Widget::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Widget::IsSelfOrAncestorOf(const Widget* other) const {
    for (const Widget* w = other; w != nullptr; w = w->parent_) {
        if (w == this) {
            return true;
        }
    }
    return false;
}

Canvas* Widget::GetCanvas() const {
    const Widget* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    // The topmost widget need not be a Canvas; the cast then gives null.
    return dynamic_cast<Canvas*>(const_cast<Widget*>(root));
}

bool Widget::ActiveInHierarchy() const {
    for (const Widget* w = this; w != nullptr; w = w->parent_) {
        if (!w->activeSelf_) {
            return false;
        }
    }
    return true;
}

void Widget::SetActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    // Must be read before the flag changes, since ActiveInHierarchy looks at activeSelf_ too.
    // Under an inactive ancestor it is false, and no notification goes out because nothing stops
    // being active.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    if (wasActive && !active) {
        NotifyDeactivated();
    }
}

void Widget::NotifyDeactivated() {
    OnDeactivated();
    for (const auto& child : children_) {
        // A child switched off on its own was inactive already, so its whole subtree is skipped.
        if (child->activeSelf_) {
            child->NotifyDeactivated();
        }
    }
}

void Widget::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

void Widget::StretchToParent(float margin) {
    SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    pivot_ = glm::vec2(0.5f);
    anchoredPosition_ = glm::vec2(0.0f);
    // With the anchors on the parent's corners, size_ is added to the parent's extent, so a
    // negative value takes the margin off both sides.
    size_ = glm::vec2(-2.0f * margin);
}

// Resolves the parent first, up to a root that starts from a default Rect. For a parent spanning 0
// to 200 on an axis, anchors 0 and 1, size -20 and pivot 0.5, the extent is 180, the pivot point
// 100 and the result 10 to 190.
Rect Widget::LocalRect() const {
    const Rect parentRect = parent_ != nullptr ? parent_->LocalRect() : Rect{};
    const glm::vec2 lo = parentRect.min + parentRect.Size() * anchorMin_;
    const glm::vec2 hi = parentRect.min + parentRect.Size() * anchorMax_;
    const glm::vec2 size = (hi - lo) + size_;
    const glm::vec2 pivotPoint = glm::mix(lo, hi, pivot_) + anchoredPosition_;
    const glm::vec2 min = pivotPoint - size * pivot_;
    return Rect{min, min + size};
}

glm::vec2 Widget::PivotPoint() const {
    const Rect rect = LocalRect();
    return rect.min + rect.Size() * pivot_;
}

Widget::Placement Widget::WorldPlacement() const {
    if (parent_ == nullptr) {
        return Placement{glm::vec2(0.0f), glm::vec2(1.0f)};
    }
    const Placement above = parent_->WorldPlacement();
    const glm::vec2 pivot = PivotPoint();
    // Scaling about the pivot sends p to pivot + (p - pivot) * scale, which is regrouped here as
    // offset plus scale times p. With pivot 100 and scale 2 under an identity parent the offset is
    // -100, so 100 stays put and 110 lands on 120.
    return Placement{above.offset + above.scale * (pivot - pivot * localScale_), above.scale * localScale_};
}

Rect Widget::ScreenRect() const {
    const Rect local = LocalRect();
    const glm::vec2 a = LocalToCanvas(local.min);
    const glm::vec2 b = LocalToCanvas(local.max);
    // A negative scale swaps the corners, so they are sorted again.
    return Rect{glm::min(a, b), glm::max(a, b)};
}

glm::vec2 Widget::WorldScale() const {
    return WorldPlacement().scale;
}

glm::vec2 Widget::LocalToCanvas(glm::vec2 local) const {
    const Placement placement = WorldPlacement();
    return placement.offset + placement.scale * local;
}

glm::vec2 Widget::CanvasToLocal(glm::vec2 canvasPoint) const {
    const Placement placement = WorldPlacement();
    const glm::vec2 shifted = canvasPoint - placement.offset;
    // A widget scaled to nothing has no inside; map everything onto its pivot line.
    return glm::vec2(placement.scale.x != 0.0f ? shifted.x / placement.scale.x : 0.0f,
                     placement.scale.y != 0.0f ? shifted.y / placement.scale.y : 0.0f);
}

bool Widget::ContainsPoint(glm::vec2 canvasPoint) const {
    return ScreenRect().Contains(canvasPoint);
}

void Widget::SetAlpha(float alpha) {
    // NaN is caught separately because std::clamp would let it through, and it would then spread
    // to every descendant's EffectiveAlpha.
    alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float Widget::EffectiveAlpha() const {
    float alpha = 1.0f;
    for (const Widget* w = this; w != nullptr; w = w->parent_) {
        alpha *= w->alpha_;
    }
    return alpha;
}

glm::vec4 Widget::DrawColor() const {
    return glm::vec4(glm::vec3(color_), color_.w * EffectiveAlpha());
}

bool Widget::GroupsAllowInteraction() const {
    for (const Widget* w = this; w != nullptr; w = w->parent_) {
        if (!w->InteractableSelf()) {
            return false;
        }
    }
    return true;
}

void Widget::Adopt(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

} // namespace qm
