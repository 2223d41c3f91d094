#include "game/cards/CardOpeningStage.hpp"

#include "game/cards/CardOpeningEffect.hpp"
#include "game/cards/CardOpeningTemplate.hpp"
#include "game/core/Layers.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/VisualRegistry.hpp"

#include <glm/gtc/quaternion.hpp>

namespace qm {

namespace {
// Wide enough to fill the view of any window shape at its depth.
constexpr glm::vec3 kRevealBackdropSize{6.0f, 3.0f, 0.001f};
constexpr glm::vec4 kRevealBackdropColor{0.02f, 0.03f, 0.07f, 0.8f};
} // namespace

CardOpeningStage::CardOpeningStage(Scene& scene, Transform& owner) : scene_(scene), owner_(owner) {
    root_ = &scene.CreateObject("CardOpeningStage", &owner);
    root_->SetLayer(Layers::CardReveal);
    Transform& root = root_->GetTransform();

    backdrop_ = &scene.CreateObject("Backdrop", &root);
    backdrop_->SetLayer(Layers::CardReveal);
    backdrop_->GetTransform().SetLocalPosition({0.0f, 0.0f, -kBackdropDepth});
    backdrop_->AddComponent<MeshRenderer>(MeshShape::Box, kRevealBackdropSize, kRevealBackdropColor);

    GameObject& pack = scene.CreateObject("PackAnchor", &root);
    pack.SetLayer(Layers::CardReveal);
    packAnchor_ = &pack.GetTransform();

    // The holder faces the camera with its back: a card at rest there shows its back, and
    // half a turn shows its face.
    GameObject& holder = scene.CreateObject("CardHolder", &root);
    holder.SetLayer(Layers::CardReveal);
    Transform& h = holder.GetTransform();
    h.SetLocalPosition({0.0f, 0.0f, -kCardDepth});
    h.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    for (int i = 0; i < kSlotCount; ++i) {
        slots_[static_cast<std::size_t>(i)] = &CardOpeningTemplate::Create(scene, h, i);
    }
    effect_ = &CardOpeningEffect::Create(scene, h);
    root_->SetActive(false);
}

glm::vec3 CardOpeningStage::RowPosition(int index) {
    // The holder is turned about, so its +x is the player's left.
    return {2.0f * kRowSpacing - static_cast<float>(index) * kRowSpacing, 0.0f, 0.0f};
}

void CardOpeningStage::Raise(Transform* camera) {
    Transform& root = root_->GetTransform();
    root.SetParent(camera != nullptr ? camera : &owner_, false);
    root.SetLocalPosition(glm::vec3(0.0f));
    root.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    root.SetLocalScale(glm::vec3(1.0f));
    root_->SetActive(true);
}

void CardOpeningStage::ClearView() {
    RestoreView();
    const Transform& view = *root_->GetTransform().Parent();
    const Transform& root = root_->GetTransform();
    for (MeshRenderer* mesh : VisualRegistry::Of(scene_).Meshes()) {
        GameObject& object = mesh->Object();
        if (!mesh->Visible() || object.GetTransform().IsChildOf(root) || !object.ActiveInHierarchy()) {
            continue;
        }
        // Camera space: the eye looks along -z.
        const float depth = -view.InverseTransformPoint(mesh->WorldCentre()).z;
        if (depth > 0.0f && depth < kBackdropDepth) {
            mesh->SetVisible(false);
            hidden_.emplace_back(object.Id(), mesh);
        }
    }
}

void CardOpeningStage::RestoreView() {
    for (const auto& [id, mesh] : hidden_) {
        // Only what is still there: an object gone meanwhile took its renderer with it.
        if (const GameObject* object = scene_.FindById(id); object != nullptr && !object->PendingDestroy()) {
            mesh->SetVisible(true);
        }
    }
    hidden_.clear();
}

void CardOpeningStage::Lower() {
    RestoreView();
    effect_->Stop();
    for (CardOpeningTemplate* slot : slots_) {
        slot->Hide();
    }
    root_->SetActive(false);
    root_->GetTransform().SetParent(&owner_, false);
}

} // namespace qm
