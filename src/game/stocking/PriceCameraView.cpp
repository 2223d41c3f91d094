/*
 * Switches between the player's camera and a dedicated price camera as the price screen opens and
 * closes. Awake makes the camera and Start subscribes Sync to the pricer's event. Sync compares
 * the screen with viewing_ and calls Enter or Leave only when the two differ. Enter stores the
 * camera it disables in playerCamera_, and Leave turns that same one back on.
 */
#include "game/stocking/PriceCameraView.hpp"

#include "game/player/MovementUI.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/Camera.hpp"

namespace qm {

void PriceCameraView::Awake() {
    GameObject& view = GetScene().CreateObject("PriceCamera", &GetTransform());
    priceCamera_ = &view.AddComponent<Camera>();
    view.SetActive(false);
}

void PriceCameraView::Start() {
    if (SlotPricer* prices = SlotPricer::Instance()) {
        screenChanged_ = prices->OnScreenChanged.Subscribe([this] { Sync(); });
    }
}

void PriceCameraView::OnDestroy() {
    // The callback captures this, so the subscription must end with the component.
    screenChanged_.Reset();
}

void PriceCameraView::Sync() {
    const SlotPricer* prices = SlotPricer::Instance();
    // A missing pricer counts as a closed screen, so a view still open is left.
    const bool shown = prices != nullptr && prices->ScreenShown();
    if (shown == viewing_) {
        return;
    }
    if (shown) {
        Enter(*prices);
    } else {
        Leave();
    }
}

void PriceCameraView::Enter(const SlotPricer& prices) {
    const Transform* point = prices.PriceViewTransform();
    // Set before the early return, so that closing the screen still reaches Leave when there was
    // no view point.
    viewing_ = true;
    if (point == nullptr) {
        return; // priced without a slot: the player's own view stays
    }
    // The point's pose is the framing its display chose for the slot.
    Transform& view = priceCamera_->GetTransform();
    view.SetPosition(point->Position());
    view.SetRotation(point->Rotation());
    playerCamera_ = Camera::Main(GetScene());
    priceCamera_->Object().SetActive(true);
    if (playerCamera_ != nullptr && playerCamera_ != priceCamera_) {
        playerCamera_->SetEnabled(false);
    }
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->Hide();
    }
}

void PriceCameraView::Leave() {
    viewing_ = false;
    priceCamera_->Object().SetActive(false);
    // Null here when Enter returned early, as no camera was disabled then.
    if (playerCamera_ != nullptr && playerCamera_ != priceCamera_) {
        playerCamera_->SetEnabled(true);
    }
    playerCamera_ = nullptr;
    if (MovementUI* movement = MovementUI::Instance()) {
        movement->Show();
    }
}

} // namespace qm
