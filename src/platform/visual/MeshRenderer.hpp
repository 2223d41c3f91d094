#pragma once

#include "platform/Component.hpp"
#include "platform/visual/BatchKey.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace qm {

// The translucent look of a piece of furniture being placed: where it may go, or not.
enum class PreviewTint { None, Valid, Invalid };

// A figure's hand that carries a small object (a bag, a note, a card): the window draws it
// moving with that arm as the figure is posed.
enum class HeldHand { None, Left, Right };

// How an object looks in the window: a shape of a size in a colour, optionally textured by
// name, optionally glowing, outlined (the object the player looks at) or drawn as a placing
// preview. Headless runs keep it as plain data.
class MeshRenderer : public Component {
public:
    static constexpr glm::vec4 kOutlineColor{1.0f, 0.86f, 0.35f, 1.0f};
    static constexpr glm::vec4 kPreviewValidColor{0.3f, 0.95f, 0.4f, 0.42f};
    static constexpr glm::vec4 kPreviewInvalidColor{1.0f, 0.28f, 0.22f, 0.42f};

    explicit MeshRenderer(MeshShape shape = MeshShape::Box, glm::vec3 size = glm::vec3(1.0f),
                          glm::vec4 color = glm::vec4(1.0f));

    MeshShape Shape() const { return shape_; }
    void SetShape(MeshShape shape) { shape_ = shape; }
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size) { size_ = size; }
    // Where the shape sits in the object's own frame.
    glm::vec3 Offset() const { return offset_; }
    void SetOffset(glm::vec3 offset) { offset_ = offset; }

    // An alpha below 1 draws the object see-through (glass).
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    // The second colour: a box's label, a counter's top, a figure's skin.
    glm::vec4 Accent() const { return accent_; }
    void SetAccent(glm::vec4 accent) { accent_ = accent; }

    // A generated texture by name ("" for none); unknown names draw untextured. The window
    // paints wood_planks, wood, tiles, concrete, asphalt, brick, plaster, cardboard (tape over
    // the middle, the label in the accent colour) and pack (foil ends, an accent emblem).
    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string name) { texture_ = std::move(name); }
    // Metres per repeat of the texture laid over the object (floors, walls); 0 stretches it
    // once over every face.
    float TextureTiling() const { return tiling_; }
    void SetTextureTiling(float metres) { tiling_ = metres > 0.0f ? metres : 0.0f; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Lamps, screens and signs light themselves and ignore the sun.
    bool Emissive() const { return emissive_; }
    void SetEmissive(bool emissive) { emissive_ = emissive; }

    bool Outlined() const { return outlined_; }
    glm::vec4 OutlineColor() const { return outlineColor_; }
    void SetOutline(bool on, glm::vec4 color = kOutlineColor);

    PreviewTint Preview() const { return preview_; }
    void SetPreview(PreviewTint tint) { preview_ = tint; }
    // The colour drawn: the preview's tint while previewing, else Color().
    glm::vec4 DrawColor() const;

    // In a hand of the figure it sits under, placed as that hand rests with the arm hanging.
    HeldHand HeldIn() const { return heldIn_; }
    void SetHeldIn(HeldHand hand) { heldIn_ = hand; }

    // Objects with equal keys are drawn together in one instanced call.
    BatchKey Key() const;
    // The shape's mesh to world: the object's pose, the offset and, for stretched shapes, the size.
    glm::mat4 ModelMatrix() const;
    // The centre of the shape in the world (for sorting and distances).
    glm::vec3 WorldCentre() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    MeshShape shape_;
    glm::vec3 size_;
    glm::vec3 offset_{0.0f};
    glm::vec4 color_;
    glm::vec4 accent_{1.0f};
    std::string texture_;
    float tiling_ = 0.0f;
    bool visible_ = true;
    bool emissive_ = false;
    bool outlined_ = false;
    glm::vec4 outlineColor_ = kOutlineColor;
    PreviewTint preview_ = PreviewTint::None;
    HeldHand heldIn_ = HeldHand::None;
    bool registered_ = false;
};

} // namespace qm
