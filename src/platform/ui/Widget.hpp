#pragma once

#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/Rect.hpp"

#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

class Canvas;

// A node of the screen's widget tree. Every widget owns its children and is laid out in its
// parent's rectangle, in canvas units with the origin at the bottom-left and y pointing up:
// - anchorMin/anchorMax pick a point or a region of the parent rectangle (0..1 on each axis);
// - on an axis where the two anchors agree, size is the widget's extent there; where they
//   differ, the widget spans the anchored region and size is added to that span;
// - the pivot (0..1 of the widget's own rectangle) sits at the anchor point moved by
//   anchoredPosition, and the local scale grows the widget and its children around the pivot.
// Children are drawn after their parent and in order, so later siblings are on top.
class Widget {
public:
    explicit Widget(std::string name);
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- hierarchy ---
    Widget* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Widget& Child(std::size_t index) const { return *children_.at(index); }

    template <typename T, typename... Args>
    T& AddChild(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
        T& ref = *child;
        Adopt(std::move(child));
        return ref;
    }

    // A path of names separated by '/', each step looking among direct children.
    Widget* Find(std::string_view path) const;
    template <typename T>
    T* FindAs(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }
    // Destroys the child at once; references to it and its subtree become invalid.
    void DestroyChild(Widget& child);
    void DestroyChildren();
    void SetAsLastSibling();
    int SiblingIndex() const;
    bool IsSelfOrAncestorOf(const Widget* other) const;
    // The canvas at the root of this tree, or null while the tree has none.
    Canvas* GetCanvas() const;

    // --- activity ---
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- layout ---
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchor(glm::vec2 anchor) { SetAnchors(anchor, anchor); }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }
    glm::vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec2 scale) { localScale_ = scale; }
    void SetLocalScale(float scale) { localScale_ = glm::vec2(scale); }
    // Fills the parent's rectangle, less a margin on every side.
    void StretchToParent(float margin = 0.0f);

    // The rectangle in the parent's unscaled space; children are laid out inside it.
    virtual Rect LocalRect() const;
    // The rectangle on the canvas, after every ancestor's scale.
    Rect ScreenRect() const;
    // Canvas units per local unit, the product of the local scales up to the root.
    glm::vec2 WorldScale() const;
    glm::vec2 LocalToCanvas(glm::vec2 local) const;
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
    // Whether a canvas point lies on this widget for hit testing.
    virtual bool ContainsPoint(glm::vec2 canvasPoint) const;

    // --- look ---
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    // Multiplies the opacity of this widget and everything under it; clamped to 0..1.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // The product of the alphas from the root down to this widget.
    float EffectiveAlpha() const;
    // The colour to draw with: Color() with its alpha times EffectiveAlpha().
    glm::vec4 DrawColor() const;
    // Descendants are drawn and hit only inside this widget's rectangle.
    bool ClipsChildren() const { return clipsChildren_; }
    void SetClipsChildren(bool clips) { clipsChildren_ = clips; }

    // --- pointers ---
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // False when any fade group above (or this one) has been made non-interactable.
    bool GroupsAllowInteraction() const;

    // Expires when the widget is destroyed, for holders of plain pointers.
    std::weak_ptr<void> LifeToken() const { return lifeToken_; }

protected:
    friend class Canvas;

    // Whether pointers pressed on this widget (or on a child without handlers) go to it.
    virtual bool HandlesPointer() const { return false; }
    // Whether this widget keeps a pointer that moves; a widget that does not hands a moving
    // pointer over to the nearest ancestor that does (a button inside a scrolling list).
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    // releasedOver: the pointer was lifted over this widget or one of its children.
    virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*releasedOver*/) {}
    // Called for every widget that stops being active in the hierarchy.
    virtual void OnDeactivated() {}

    // Fade groups override these: pointers pass through a group that does not block them,
    // and a blocking group keeps blocking while it is faded out.
    virtual bool BlocksRaycastsSelf() const { return true; }
    virtual bool InteractableSelf() const { return true; }
    virtual float RaycastAlphaFactor() const { return alpha_; }

private:
    struct Placement {
        glm::vec2 offset;
        glm::vec2 scale;
    };

    void Adopt(std::unique_ptr<Widget> child);
    glm::vec2 PivotPoint() const;
    Placement WorldPlacement() const;
    void NotifyDeactivated();

    std::string name_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    bool activeSelf_ = true;
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 size_{100.0f};
    glm::vec2 localScale_{1.0f};
    glm::vec4 color_{1.0f};
    float alpha_ = 1.0f;
    bool clipsChildren_ = false;
    bool raycastTarget_ = false;
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

} // namespace qm
