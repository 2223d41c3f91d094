#include "game/shelves/DisplayParts.hpp"

#include "game/furniture/SlotGrid.hpp"
#include "game/player/Layers.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/store/FurnitureSO.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace qm {

namespace {

// Wide and tall enough for the largest display grid of any product.
constexpr float kMinSlotWidth = 1.06f;
constexpr float kMinLevelHeight = 0.4f;
constexpr float kBottomBoard = 0.08f;
constexpr float kBoardThickness = 0.02f;
constexpr float kMargin = 0.02f;
constexpr float kStandDistance = 0.6f;
// Customers reach down below this height and up above the next.
constexpr float kLowTop = 0.6f;
constexpr float kMidTop = 1.3f;
constexpr float kTagLine = 0.035f;
const glm::vec3 kPriceCamera{0.0f, 0.25f, -0.7f};

DisplayHeight HeightAt(float y) {
    if (y < kLowTop) {
        return DisplayHeight::LOW;
    }
    return y < kMidTop ? DisplayHeight::MID : DisplayHeight::HIGH;
}

WorldText& AddLabel(Scene& scene, Transform& tag, const char* name, const std::string& text, glm::vec3 at) {
    GameObject& label = scene.CreateObject(name, &tag);
    label.GetTransform().SetLocalPosition(at);
    auto& words = label.AddComponent<WorldText>(text, kTagLine);
    words.SetColor(PriceTag::kPriceColor);
    return words;
}

PriceTag& AddPriceTag(Scene& scene, GameObject& slot, float depth) {
    // On the board's front edge, facing the customer.
    GameObject& tag = scene.CreateObject("PriceTag", &slot.GetTransform());
    tag.GetTransform().SetLocalPosition({0.0f, -kBoardThickness, -depth * 0.5f - 0.005f});
    WorldText& price = AddLabel(scene, tag.GetTransform(), "PriceText", "$0.00", {0.0f, 0.0f, 0.0f});
    WorldText& count = AddLabel(scene, tag.GetTransform(), "CountText", "0", {0.09f, 0.0f, 0.0f});
    WorldText& empty = AddLabel(scene, tag.GetTransform(), "EmptyTag", "-", {0.0f, 0.0f, 0.0f});
    auto& priceTag = tag.AddComponent<PriceTag>(price, count, empty);
    tag.SetActive(false);
    return priceTag;
}

void AddSlot(GameObject& piece, const std::string& name, const glm::vec3& at, const glm::vec3& space,
             const glm::vec4& color) {
    Scene& scene = piece.GetScene();
    GameObject& slot = scene.CreateObject(name, &piece.GetTransform());
    slot.SetLayer(Layers::DisplaySlot);
    slot.GetTransform().SetLocalPosition(at);
    auto& board =
        slot.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(space.x, kBoardThickness, space.z), color);
    board.SetOffset({0.0f, -kBoardThickness * 0.5f, 0.0f});
    // Only the slot ray finds this volume; it pushes nothing.
    auto& volume = slot.AddComponent<BoxCollider>(space, glm::vec3(0.0f, space.y * 0.5f, 0.0f));
    volume.SetTrigger(true);
    GameObject& area = scene.CreateObject("ProductArea", &slot.GetTransform());
    GameObject& camera = scene.CreateObject("SetPricePosition", &slot.GetTransform());
    camera.GetTransform().SetLocalPosition(kPriceCamera);
    DisplaySlot::Parts parts;
    parts.outline = &board;
    parts.productArea = &area.GetTransform();
    parts.priceTag = &AddPriceTag(scene, slot, space.z);
    parts.setPriceTransform = &camera.GetTransform();
    parts.displayHeight = HeightAt(at.y);
    slot.AddComponent<DisplaySlot>(parts);
    slot.SetActive(false);
}

} // namespace

void AddDisplayParts(GameObject& piece, const FurnitureSO& so) {
    const SlotGrid grid = SlotGrid::For(so.size, {kMinSlotWidth, kMinLevelHeight, kBottomBoard, kMargin});
    const glm::vec4 board(so.color * 0.9f, 1.0f);
    for (std::size_t k = 0; k < grid.places.size(); ++k) {
        AddSlot(piece, "DisplaySlot" + std::to_string(k), grid.places[k], grid.space, board);
    }
    Transform& stand = SlotGrid::AddStandingPoint(piece, "PurchasePosition", so.size.z, kStandDistance);
    piece.AddComponent<Display>(stand, so.furnitureType, false);
}

} // namespace qm
