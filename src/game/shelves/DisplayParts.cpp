#include "game/shelves/DisplayParts.hpp"

#include "game/core/Layers.hpp"
#include "game/furniture/SlotGrid.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/store/FurnitureSO.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/ShelfLevels.hpp"
#include "platform/visual/WorldText.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <string>

namespace qm {

namespace {

// Wide and tall enough for the largest display grid of any product.
constexpr float kMinSlotWidth = 1.06f;
// The levels are the ones the window draws the shelf's boards at.
constexpr float kMinLevelHeight = ShelfLevels::kMinHeight;
constexpr float kBottomBoard = ShelfLevels::kBottomBoard;
constexpr float kBoardThickness = 0.02f;
constexpr float kSlotMargin = 0.02f;
constexpr float kStandDistance = 0.6f;
// Customers reach down below this height and up above the next.
constexpr float kLowTop = 0.6f;
constexpr float kMidTop = 1.3f;
// The tag card: 24 × 7 cm, hung from its top edge, which stands a little above the board's top
// so that the card shows over the lip.
constexpr glm::vec3 kTagSize{0.24f, 0.07f, 0.004f};
constexpr float kTagDepth = kTagSize.z;
constexpr float kTagGap = 0.002f;
constexpr float kTagTopY = 0.022f;
constexpr float kTagMiddle = -kTagSize.y * 0.5f;
constexpr float kTagFace = kTagSize.z * 0.5f + 0.0005f;
constexpr float kTagInset = 0.008f;
constexpr float kIconSide = 0.05f;
constexpr float kCountWidth = 0.045f;
constexpr float kTagLine = 0.045f;
constexpr float kCountLine = 0.03f;
constexpr float kViewerEye = 1.6f;
constexpr float kViewerDistance = 0.9f;
constexpr float kMostTilt = 0.7f; // radians, about 40 degrees
// The price camera stands back in the aisle and to the right, looking straight into the slot
// and a little down: the slot and its tag fill the left of the view, beside the price panel.
const glm::vec3 kPriceCamera{-0.3f, 0.35f, -1.0f};
constexpr float kPriceCameraPitch = -0.26f; // radians, about 15 degrees down

DisplayHeight HeightAt(float y) {
    if (y < kLowTop) {
        return DisplayHeight::LOW;
    }
    return y < kMidTop ? DisplayHeight::MID : DisplayHeight::HIGH;
}

WorldText& AddLabel(Scene& scene, Transform& tag, const char* name, const std::string& text, glm::vec3 at,
                    float line) {
    GameObject& label = scene.CreateObject(name, &tag);
    label.GetTransform().SetLocalPosition(at);
    auto& words = label.AddComponent<WorldText>(text, line);
    words.SetColor(PriceTag::kPriceColor);
    return words;
}

// Turned to look from the aisle into the slot: a slot's front is its -z.
glm::quat HalfTurn() {
    return glm::angleAxis(std::numbers::pi_v<float>, glm::vec3(0.0f, 1.0f, 0.0f));
}

// How far the tag leans back, so that its face turns up towards the eye of a player in the
// aisle: the lower the level, the more it leans.
float TagTilt(float levelY) {
    return std::clamp(std::atan2(kViewerEye - levelY, kViewerDistance), 0.0f, kMostTilt);
}

PriceTag& AddPriceTag(Scene& scene, GameObject& slot, float depth, float levelY) {
    // A white card on the board's front edge, its top a little above the board so that a
    // player in the aisle, whose eye is above most levels, sees it over the lip. Fixed text
    // reads along its object's forward, so the tag turns half round to look into the shelf:
    // from the aisle its words then run left to right.
    GameObject& tag = scene.CreateObject("PriceTag", &slot.GetTransform());
    Transform& place = tag.GetTransform();
    // Before the piece's own front (the slot stops a margin short of it), on the tag rail.
    place.SetLocalPosition({0.0f, kTagTopY, -depth * 0.5f - kSlotMargin - kTagDepth * 0.5f - kTagGap});
    place.SetLocalRotation(HalfTurn() * glm::angleAxis(-TagTilt(levelY), glm::vec3(1.0f, 0.0f, 0.0f)));
    // Leaning about its top edge, the card swings out over the aisle and never into the items.
    tag.AddComponent<MeshRenderer>(MeshShape::Box, kTagSize, PriceTag::kCardColor)
        .SetOffset({0.0f, kTagMiddle, 0.0f});
    GameObject& swatch = scene.CreateObject("ProductIcon", &place);
    swatch.GetTransform().SetLocalPosition(
        {-kTagSize.x * 0.5f + kIconSide * 0.5f + kTagInset, kTagMiddle, kTagFace});
    auto& icon = swatch.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(kIconSide, kIconSide, 0.001f),
                                                   PriceTag::kCardColor);
    const float textZ = kTagFace + 0.001f;
    WorldText& price = AddLabel(scene, place, "PriceText", "$0.00", {0.0f, kTagMiddle, textZ}, kTagLine);
    WorldText& count =
        AddLabel(scene, place, "CountText", "0",
                 {kTagSize.x * 0.5f - kCountWidth * 0.5f - kTagInset, kTagMiddle, textZ}, kCountLine);
    WorldText& empty = AddLabel(scene, place, "EmptyTag", "-", {0.0f, kTagMiddle, textZ}, kTagLine);
    auto& priceTag = tag.AddComponent<PriceTag>(PriceTag::Parts{&price, &count, &empty, &icon});
    tag.SetActive(false);
    return priceTag;
}

void AddSlot(GameObject& piece, const std::string& name, const glm::vec3& at, const glm::vec3& space,
             const glm::vec4& color, bool personal) {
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
    camera.GetTransform().SetLocalRotation(HalfTurn() *
                                           glm::angleAxis(kPriceCameraPitch, glm::vec3(1.0f, 0.0f, 0.0f)));
    DisplaySlot::Parts parts;
    parts.outline = &board;
    parts.productArea = &area.GetTransform();
    // The player's own collection is shown, never sold: its slots carry no price.
    parts.priceTag = personal ? nullptr : &AddPriceTag(scene, slot, space.z, at.y);
    parts.setPriceTransform = &camera.GetTransform();
    parts.displayHeight = HeightAt(at.y);
    slot.AddComponent<DisplaySlot>(parts);
    slot.SetActive(false);
}

} // namespace

void AddDisplayParts(GameObject& piece, const FurnitureSO& so) {
    const SlotGrid grid = SlotGrid::For(so.size, {kMinSlotWidth, kMinLevelHeight, kBottomBoard, kSlotMargin});
    const bool personal = so.furniture == Display::kPersonalDisplayKind;
    const glm::vec4 board(so.color * 0.9f, 1.0f);
    for (std::size_t k = 0; k < grid.places.size(); ++k) {
        AddSlot(piece, "DisplaySlot" + std::to_string(k), grid.places[k], grid.space, board, personal);
    }
    Transform& stand = SlotGrid::AddStandingPoint(piece, "PurchasePosition", so.size.z, kStandDistance);
    piece.AddComponent<Display>(stand, so.furnitureType, personal);
}

} // namespace qm
