/*
 * Holds an object's look and derives from it the batch key, model matrix, draw colour and centre.
 * IsStretchedShape decides whether size enters through the matrix or through the mesh itself, so
 * Key and ModelMatrix must agree on it.
 */
#include "platform/visual/MeshRenderer.hpp"

#include "platform/GameObject.hpp"
#include "platform/visual/VisualRegistry.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace qm {

MeshRenderer::MeshRenderer(MeshShape shape, glm::vec3 size, glm::vec4 color)
    : shape_(shape), size_(size), color_(color) {}

void MeshRenderer::SetOutline(bool on, glm::vec4 color) {
    outlined_ = on;
    outlineColor_ = color;
}

glm::vec4 MeshRenderer::DrawColor() const {
    switch (preview_) {
    case PreviewTint::Valid:
        return kPreviewValidColor;
    case PreviewTint::Invalid:
        return kPreviewInvalidColor;
    case PreviewTint::None:
        break;
    }
    return color_;
}

BatchKey MeshRenderer::Key() const {
    BatchKey key{shape_, glm::ivec3(0), texture_};
    // Stretched shapes keep a zero size and batch together at any size. Others round to
    // millimetres, so heights 0.4996 and 0.5004 both give 500 and share a mesh.
    if (!IsStretchedShape(shape_)) {
        key.sizeMm = glm::ivec3(std::lround(size_.x * 1000.0f), std::lround(size_.y * 1000.0f),
                                std::lround(size_.z * 1000.0f));
    }
    return key;
}

glm::mat4 MeshRenderer::ModelMatrix() const {
    glm::mat4 model = glm::translate(GetTransform().WorldMatrix(), offset_);
    // The scale is applied to the mesh first, so size does not stretch the offset.
    return IsStretchedShape(shape_) ? glm::scale(model, size_) : model;
}

glm::vec3 MeshRenderer::WorldCentre() const {
    // Composed shapes stand on their origin, so their middle is half their height up.
    const glm::vec3 centre = IsStretchedShape(shape_) || shape_ == MeshShape::Capsule
                                 ? offset_
                                 : offset_ + glm::vec3(0.0f, size_.y * 0.5f, 0.0f);
    return GetTransform().TransformPoint(centre);
}

void MeshRenderer::Awake() {
    VisualRegistry::Of(GetScene()).Add(*this);
    registered_ = true;
}

void MeshRenderer::OnDestroy() {
    if (registered_) {
        VisualRegistry::Of(GetScene()).Remove(*this);
        registered_ = false;
    }
}

} // namespace qm
