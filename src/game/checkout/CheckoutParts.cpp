#include "game/checkout/CheckoutParts.hpp"

#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutScreen.hpp"
#include "game/core/Layers.hpp"
#include "game/furniture/FurnitureKinds.hpp"
#include "game/store/Catalog.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

#include <set>
#include <string>

namespace qm {

namespace {
constexpr float kQueueStart = 0.85f; // in front of the counter's face
// The register screen is read from behind the counter at about a metre: a line this tall shows
// over 40 pixels high in a 1080-pixel window, near the size its glyphs are made at, so it reads
// large and sharp rather than as a small, filtered-down smudge.
constexpr float kScreenLine = 0.046f; // metres per text line
constexpr glm::vec3 kScreenSize{0.56f, 0.25f, 0.02f};
constexpr float kScreenRise = 0.36f; // the screen's centre above the counter top
// Raised over the counter's far right, above where scanned goods and change are laid down, and
// tilted toward the one who works it: clear of the goods still to scan on the left, of the
// customer in the middle and of the window's panels below and at the top.
constexpr glm::vec3 kScreenAt{0.5f, 0.0f, -0.22f}; // x and z from the counter's middle
constexpr glm::vec3 kScreenTurn{-18.0f, 0.0f, 0.0f};
constexpr float kStandBack = 0.03f;
constexpr float kStandShort = 0.05f;
constexpr float kCaptionX = -0.13f;
constexpr float kAmountX = 0.14f;
constexpr glm::vec4 kScreenColor{0.08f, 0.1f, 0.14f, 1.0f};
constexpr float kViewPitch = -38.0f;

Transform& AddPoint(GameObject& parent, const std::string& name, const glm::vec3& local, float yaw = 0.0f) {
    GameObject& point = parent.GetScene().CreateObject(name, &parent.GetTransform());
    point.SetLayer(parent.Layer());
    point.GetTransform().SetLocalPosition(local);
    point.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return point.GetTransform();
}

WorldText& AddText(GameObject& screen, const char* name, const glm::vec3& at, const std::string& text = {}) {
    GameObject& o = screen.GetScene().CreateObject(name, &screen.GetTransform());
    o.GetTransform().SetLocalPosition(at);
    auto& words = o.AddComponent<WorldText>(text, kScreenLine);
    words.SetFacing(TextFacing::Fixed);
    return words;
}

// The screen stands over the counter's right end and faces the one who works it; its amounts
// are readable from behind the counter.
CheckoutScreen& BuildScreen(GameObject& piece, const FurnitureSO& so) {
    const glm::vec3 at{kScreenAt.x, so.size.y + kScreenRise, kScreenAt.z};
    // The stand ends behind the tilted screen, so it never shows through the text.
    GameObject& stand = piece.GetScene().CreateObject("ScreenStand", &piece.GetTransform());
    stand.GetTransform().SetLocalPosition({at.x, so.size.y, at.z - kStandBack});
    const float standHeight = kScreenRise - kStandShort;
    stand.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.03f, standHeight, 0.03f), kScreenColor)
        .SetOffset({0.0f, 0.5f * standHeight, 0.0f});
    GameObject& screen = piece.GetScene().CreateObject("CheckoutScreen", &piece.GetTransform());
    screen.GetTransform().SetLocalPosition(at);
    screen.GetTransform().SetLocalEulerAngles(kScreenTurn);
    screen.AddComponent<MeshRenderer>(MeshShape::Box, kScreenSize, kScreenColor)
        .SetOffset({0.0f, 0.0f, -0.012f});
    CheckoutScreen::Texts t;
    t.waitingText = &AddText(screen, "WaitingText", {0.0f, 0.0f, 0.0f});
    t.totalAmountText = &AddText(screen, "TotalAmountText", {0.0f, 0.0f, 0.0f});
    t.cashCaptionText =
        &AddText(screen, "CashCaptions", {kCaptionX, 0.0f, 0.0f}, "Received\nTotal\nChange\nGiven");
    t.cashReceivedAmountText =
        &AddText(screen, "CashReceivedAmountText", {kAmountX, 1.5f * kScreenLine, 0.0f});
    t.cashTotalAmountText = &AddText(screen, "CashTotalAmountText", {kAmountX, 0.5f * kScreenLine, 0.0f});
    t.cashChangeAmountText = &AddText(screen, "CashChangeAmountText", {kAmountX, -0.5f * kScreenLine, 0.0f});
    t.cashGiveAmountText = &AddText(screen, "CashGiveAmountText", {kAmountX, -1.5f * kScreenLine, 0.0f});
    t.cardTotalAmountText = &AddText(screen, "CardTotalAmountText", {0.0f, 0.0f, 0.0f});
    return screen.AddComponent<CheckoutScreen>(t);
}

// Items lie in three rows across the counter at its left half and slide to the right half when
// scanned: the counter top is turned so that its -z runs along the counter to the right.
GridLayout CounterGrid() {
    GridLayout grid;
    grid.dimension = {3, 3};
    grid.spacing = {0.18f, 0.12f, 0.16f};
    grid.offset = {0.0f, 0.0f, 0.4f};
    grid.scaleMultiplier = 1.0f;
    return grid;
}

GameObject& BuildView(GameObject& piece, const FurnitureSO& so) {
    GameObject& view = piece.GetScene().CreateObject("CheckoutCamera", &piece.GetTransform());
    view.GetTransform().SetLocalPosition({0.0f, so.size.y + 0.75f, 0.5f * so.size.z + 0.45f});
    view.GetTransform().SetLocalEulerAngles({kViewPitch, 0.0f, 0.0f});
    view.AddComponent<Camera>();
    view.SetActive(false);
    return view;
}
} // namespace

Furniture& AddCheckoutParts(GameObject& piece, const Furniture::Settings& settings, const FurnitureSO& so) {
    // A counter nobody else works is on the layer the player's ray finds.
    piece.SetLayer(Layers::Interactable);
    Checkout::Points points;
    points.cameraView = &BuildView(piece, so);
    points.leaveTransform = &AddPoint(piece, "LeavePosition", {0.0f, 0.0f, 0.5f * so.size.z + 0.6f});
    for (int i = 0; i < kCheckoutQueueLength; ++i) {
        const float z = -(0.5f * so.size.z + kQueueStart + kCheckoutQueueSpacing * static_cast<float>(i));
        // Queue points face the counter. The name is appended to rather than made with
        // `"..." + std::to_string(i)`, which GCC 12 wrongly reports as out of bounds once inlined.
        std::string name = "CheckoutPosition";
        name += std::to_string(i);
        points.checkoutPositionTransformArray.push_back(&AddPoint(piece, name, {0.0f, 0.0f, z}, 180.0f));
    }
    points.gridLayoutInCheckout = CounterGrid();
    points.productPlacementTransform = &AddPoint(piece, "ProductPlacement", {0.0f, so.size.y, 0.0f}, -90.0f);
    points.moneySourceTransform =
        &AddPoint(piece, "MoneySource", {0.5f * so.size.x - 0.25f, so.size.y - 0.12f, 0.2f});
    points.moneyDestinationTransform =
        &AddPoint(piece, "MoneyDestination", {0.5f * so.size.x - 0.3f, so.size.y + 0.005f, -0.12f});
    points.cashierTransform =
        &AddPoint(piece, "CashierPosition", {0.0f, 0.0f, 0.5f * so.size.z + 0.45f}, 0.0f);
    points.screen = &BuildScreen(piece, so);
    return piece.AddComponent<Checkout>(settings, std::move(points));
}

void RegisterCheckoutParts(Scene& scene, const Catalog& catalog) {
    std::set<std::string> kinds;
    for (const FurnitureSO& so : catalog.furnitureList) {
        if (so.furnitureType == FurnitureType::CheckoutTable) {
            kinds.insert(so.furniture);
        }
    }
    FurnitureKinds& registry = FurnitureKinds::Of(scene);
    for (const std::string& kind : kinds) {
        registry.SetFurnitureClass(kind, AddCheckoutParts);
    }
}

} // namespace qm
