/*
 * Gathers the animated figures in view into batches that share a key, with near and far figures
 * kept apart, and places held objects in the hands of those figures. A figure's pose comes from
 * its animator, its walking speed and the time; the body's part of it goes into the instance
 * matrix, while legs and arms are handed on beside it. Held objects work out the same pose on the
 * processor, so both must be given the same time or an object will drift from its hand.
 */
#include "render/FigureBatches.hpp"

#include "platform/GameObject.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/navigation/NavAgent.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/VisualRegistry.hpp"
#include "render/FigureMotion.hpp"
#include "render/ShapeMeshes.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace qm {

namespace {

constexpr float kOpaqueAlpha = 0.999f;

// A steady share of the breathing cycle per object, so the same run breathes the same way.
float PhaseOf(const GameObject& object) {
    // Multiplying scatters neighbouring ids over the cycle, and the remainder gives a share from 0
    // to 0.999; id 1 gets 0.761.
    return static_cast<float>((object.Id() * 2654435761u) % 1000u) / 1000.0f;
}

// The whole body rises, dips and sways from its feet; the joints bend in the shader.
glm::mat4 PosedBody(const glm::mat4& rest, const FigurePose& pose) {
    // Both steps multiply on the right, so they act in the figure's own space, with the lean
    // turning about the feet. A positive sway leans towards the figure's +x.
    const glm::mat4 lifted = glm::translate(rest, glm::vec3(0.0f, pose.lift, 0.0f));
    return glm::rotate(lifted, -pose.sway, glm::vec3(0.0f, 0.0f, 1.0f));
}

// The nearest figure above a held object: the one whose hand carries it.
const MeshRenderer* HoldingFigure(const MeshRenderer& held) {
    for (const Transform* t = held.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const MeshRenderer* mesh = t->Owner().GetComponent<MeshRenderer>();
        if (mesh != nullptr && mesh->Shape() == MeshShape::Figure) {
            return mesh;
        }
    }
    return nullptr;
}

} // namespace

// Turns about the shoulder: the point is moved so the shoulder is the origin, spread sideways,
// swung forwards or back, then moved back. The spread is mirrored by side, while each arm has its
// own swing, x for the left and y for the right. The order and signs must agree with how the drawn
// arm is bent.
glm::mat4 FigureBatches::ArmBend(const ShapeMeshes::Joints& joints, const FigurePose& pose, HeldHand hand) {
    if (hand == HeldHand::None) {
        return glm::mat4(1.0f);
    }
    const float side = hand == HeldHand::Left ? -1.0f : 1.0f;
    const float swing = hand == HeldHand::Left ? pose.arms.x : pose.arms.y;
    const glm::vec3 shoulder(side * joints.shoulderX, joints.shoulderY, 0.0f);
    glm::mat4 bend = glm::translate(glm::mat4(1.0f), shoulder);
    bend = glm::rotate(bend, swing, glm::vec3(1.0f, 0.0f, 0.0f));
    bend = glm::rotate(bend, side * pose.arms.z, glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::translate(bend, -shoulder);
}

glm::mat4 FigureBatches::HeldModel(const MeshRenderer& held, double seconds) {
    const glm::mat4 model = held.ModelMatrix();
    const MeshRenderer* figure = HoldingFigure(held);
    if (figure == nullptr || !Posed(*figure)) {
        return model;
    }
    const FigurePose pose = PoseOf(*figure, seconds);
    const glm::mat4 rest = figure->ModelMatrix();
    const glm::mat4 bend = ArmBend(ShapeMeshes::FigureJoints(figure->Size()), pose, held.HeldIn());
    // Read from the right: the object is taken into the resting figure's space, bent with the arm,
    // then put back under the posed body. With a neutral pose the product is simply the object's
    // own model.
    return PosedBody(rest, pose) * bend * glm::inverse(rest) * model;
}

bool FigureBatches::Posed(const MeshRenderer& mesh) {
    return mesh.Shape() == MeshShape::Figure && mesh.Visible() && mesh.IsActiveAndEnabled() &&
           mesh.Preview() == PreviewTint::None && mesh.DrawColor().a >= kOpaqueAlpha;
}

FigurePose FigureBatches::PoseOf(const MeshRenderer& mesh, double seconds) {
    const GameObject& object = mesh.Object();
    const Animator* animator = object.GetComponent<Animator>();
    if (animator == nullptr) {
        return FigurePose{};
    }
    const ShapeMeshes::Joints joints = ShapeMeshes::FigureJoints(mesh.Size());
    FigureMotion::Input in;
    in.state = animator->CurrentState();
    if (animator->IsInTransition()) {
        in.previous = animator->PreviousState();
        in.blend = animator->TransitionProgress();
    }
    in.stateTime = animator->StateTime();
    in.normalizedTime = animator->NormalizedTime();
    const NavAgent* agent = object.GetComponent<NavAgent>();
    const glm::vec3 velocity = agent != nullptr ? agent->Velocity() : glm::vec3(0.0f);
    // Vertical movement is left out, so climbing or falling alone does not count as walking.
    in.speed = glm::length(glm::vec2(velocity.x, velocity.z));
    // Game time as a float stays fine-grained for the lengths of play that matter here.
    in.seconds = static_cast<float>(std::fmod(seconds, 3600.0));
    in.phase = PhaseOf(object);
    in.hipY = joints.hipY;
    in.kneeY = joints.kneeY;
    return FigureMotion::Pose(in);
}

// The four go together: both indexes hold positions in batches_, and posed_ runs parallel to it.
void FigureBatches::Clear() {
    index_.clear();
    farIndex_.clear();
    posed_.clear();
    batches_.clear();
}

bool FigureBatches::InView(const glm::mat4& viewProjection, glm::vec3 feet, float height) {
    // A sphere round the whole body, raised arms included, against the six planes of the view.
    const glm::vec4 centre(feet + glm::vec3(0.0f, 0.5f * height, 0.0f), 1.0f);
    const float radius = 0.8f * height;
    // Matrices are stored by column, so after transposing, m[i] is a row, and the last row plus or
    // minus another gives a plane of the view.
    const glm::mat4 m = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec4 plane = m[3] + side * m[axis];
            // The planes are not of unit length, so the radius is scaled by the normal's length
            // instead. A figure 1.8 high gets a sphere of radius 1.44 centred 0.9 above its feet.
            if (glm::dot(plane, centre) < -radius * glm::length(glm::vec3(plane))) {
                return false;
            }
        }
    }
    return true;
}

void FigureBatches::Build(const VisualRegistry& registry, double seconds, const glm::mat4& viewProjection,
                          glm::vec3 viewer, float farFrom) {
    Clear();
    for (const MeshRenderer* mesh : registry.Meshes()) {
        if (!Posed(*mesh) || !InView(viewProjection, glm::vec3(mesh->ModelMatrix()[3]), mesh->Size().y)) {
            continue;
        }
        const FigurePose pose = PoseOf(*mesh, seconds);
        const glm::mat4 model = PosedBody(mesh->ModelMatrix(), pose);
        const BatchKey key = mesh->Key();
        const glm::vec3 d = glm::vec3(model[3]) - viewer;
        const bool far = glm::dot(d, d) > farFrom * farFrom;
        // The size before the push is the new batch's position, so batches_ and posed_ must each
        // grow by one whenever a key is added. One key may own both a near and a far batch.
        auto [it, added] = (far ? farIndex_ : index_).try_emplace(key, batches_.size());
        if (added) {
            batches_.push_back(Batch{key, far, {}, {}});
            posed_.emplace_back();
        }
        posed_[it->second].push_back(
            Entry{glm::dot(d, d),
                  MeshInstance{model, mesh->DrawColor(), mesh->Accent(),
                               glm::vec4(mesh->TextureTiling(), mesh->Emissive() ? 1.0f : 0.0f, 0.0f, 0.0f)},
                  pose});
    }
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        std::vector<Entry>& figures = posed_[b];
        // Puts the nearest first; squared distances sort the same way. Whole entries are sorted so
        // that each instance keeps its pose.
        std::sort(figures.begin(), figures.end(),
                  [](const Entry& x, const Entry& y) { return x.distance < y.distance; });
        for (const Entry& figure : figures) {
            batches_[b].instances.push_back(figure.instance);
            // Two joint entries go with each instance: instance i has its legs at 2i and its arms
            // at 2i + 1.
            batches_[b].joints.push_back(figure.pose.legs);
            batches_[b].joints.push_back(figure.pose.arms);
        }
    }
}

} // namespace qm
