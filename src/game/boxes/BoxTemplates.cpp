#include "game/boxes/BoxTemplates.hpp"

#include "game/boxes/Box.hpp"
#include "game/core/Layers.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/visual/MeshRenderer.hpp"

namespace qm {

namespace {

constexpr glm::vec4 kKraft{0.74f, 0.56f, 0.36f, 1.0f};
constexpr glm::vec4 kTape{0.52f, 0.38f, 0.22f, 1.0f};
constexpr float kWall = 0.004f;
constexpr float kTapeWidth = 0.025f;
constexpr float kMass = 1.0f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.4f;
// Past upright, so the open flaps hang outside the box clear of its contents.
constexpr float kOpenFlapDegrees = 220.0f;

class BoxBuilder {
public:
    BoxBuilder(GameObject& root, const BoxSO& box) : root_(root), box_(box), size_(box.size) {}

    void Build() {
        root_.SetTag(Tags::Box);
        root_.SetLayer(Layers::Box);
        BuildCarton();
        BuildLid();
        GameObject& area = Part("ProductArea", root_.GetTransform(), {0.0f, -size_.y * 0.5f + kWall, 0.0f});
        parts_.productArea = &area.GetTransform();
        parts_.body = &root_.AddComponent<Rigidbody>(kMass);
        parts_.body->SetInterpolate(true);
        parts_.collider = &root_.AddComponent<BoxCollider>(size_);
        parts_.lid = &root_.AddComponent<ClipPlayer>();
        parts_.lid->AddClip(LidClip(Box::ANIMATION_OPEN, kOpenSeconds, 0.0f, kOpenFlapDegrees));
        parts_.lid->AddClip(LidClip(Box::ANIMATION_CLOSE, kCloseSeconds, kOpenFlapDegrees, 0.0f));
        // Last, so the box finds every part it drives already made.
        root_.AddComponent<Box>(box_, parts_);
    }

private:
    GameObject& Part(const char* name, Transform& parent, const glm::vec3& at) {
        GameObject& part = root_.GetScene().CreateObject(name, &parent);
        part.SetLayer(Layers::Box);
        part.GetTransform().SetLocalPosition(at);
        return part;
    }

    MeshRenderer& Panel(const char* name, Transform& parent, const glm::vec3& at, const glm::vec3& size,
                        bool labelled) {
        auto& panel = Part(name, parent, at).AddComponent<MeshRenderer>(MeshShape::Box, size, kKraft);
        parts_.outline.push_back(&panel);
        if (labelled) {
            // The cardboard texture carries the tape band and leaves the label to the accent.
            panel.SetTexture("cardboard");
            parts_.labelled.push_back(&panel);
        }
        return panel;
    }

    // Open walls rather than one solid block, so the items show when the lid is up.
    void BuildCarton() {
        Transform& root = root_.GetTransform();
        const glm::vec3 h = size_ * 0.5f;
        Panel("Bottom", root, {0.0f, -h.y + kWall * 0.5f, 0.0f}, {size_.x, kWall, size_.z}, false);
        Panel("Front", root, {0.0f, 0.0f, h.z - kWall * 0.5f}, {size_.x, size_.y, kWall}, true);
        Panel("Back", root, {0.0f, 0.0f, -h.z + kWall * 0.5f}, {size_.x, size_.y, kWall}, true);
        const glm::vec3 side{kWall, size_.y, size_.z - 2.0f * kWall};
        Panel("LeftSide", root, {-h.x + kWall * 0.5f, 0.0f, 0.0f}, side, true);
        Panel("RightSide", root, {h.x - kWall * 0.5f, 0.0f, 0.0f}, side, true);
    }

    // Two flaps hinged on the long top edges; each carries half of the tape over the seam.
    void BuildLid() {
        GameObject& lid = Part("Lid", root_.GetTransform(), {0.0f, size_.y * 0.5f, 0.0f});
        for (const float side : {-1.0f, 1.0f}) {
            const char* name = side < 0.0f ? "Left" : "Right";
            const float half = size_.x * 0.5f;
            GameObject& flap = Part(name, lid.GetTransform(), {side * half, 0.0f, 0.0f});
            auto& board =
                flap.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(half, kWall, size_.z), kKraft);
            board.SetOffset({-side * half * 0.5f, kWall * 0.5f, 0.0f});
            parts_.outline.push_back(&board);
            const float tape = std::min(kTapeWidth, size_.x * 0.25f);
            auto& strip =
                Part("Tape", flap.GetTransform(), {-side * (half - tape * 0.25f), kWall + 0.0005f, 0.0f})
                    .AddComponent<MeshRenderer>(MeshShape::Box,
                                                glm::vec3(tape * 0.5f, 0.001f, size_.z + 0.002f), kTape);
            parts_.outline.push_back(&strip);
        }
    }

    static AnimationClip LidClip(const char* name, float seconds, float fromDegrees, float toDegrees) {
        AnimationClip clip(name, seconds);
        // A key half way keeps each leg under half a turn, so the flaps swing out, not in.
        const float middle = (fromDegrees + toDegrees) * 0.5f;
        for (const float side : {-1.0f, 1.0f}) {
            // The left flap turns towards -x over the top, the right one towards +x.
            AnimationTrack& track = clip.Track(side < 0.0f ? "Lid/Left" : "Lid/Right");
            const float sign = -side;
            track.EulerKey(0.0f, {0.0f, 0.0f, sign * fromDegrees});
            track.EulerKey(seconds * 0.5f, {0.0f, 0.0f, sign * middle}, Ease::OutSine);
            track.EulerKey(seconds, {0.0f, 0.0f, sign * toDegrees});
        }
        return clip;
    }

    GameObject& root_;
    const BoxSO& box_;
    glm::vec3 size_;
    Box::Parts parts_;
};

} // namespace

std::string BoxTemplateName(const BoxSO& box) {
    return box.box + std::string(ToString(static_cast<BoxSize>(box.ID)));
}

void RegisterBoxTemplates(Scene& scene, const Catalog& catalog) {
    for (const BoxSO& box : catalog.boxList) {
        const BoxSO* kind = &box;
        scene.Templates().Register(BoxTemplateName(box),
                                   [kind](GameObject& root) { BoxBuilder(root, *kind).Build(); });
    }
}

} // namespace qm
