#include "game/furniture/AnimatedFurniture.hpp"

#include "platform/GameObject.hpp"
#include "platform/animation/ClipPlayer.hpp"

namespace qm {

void AnimatedFurniture::Awake() {
    Furniture::Awake();
    furnitureAnimation_ = Object().GetComponent<ClipPlayer>();
}

void AnimatedFurniture::PlayClip(const char* name) {
    if (furnitureAnimation_ == nullptr) {
        return;
    }
    // A door caught halfway turns back from where it is instead of jumping.
    if (furnitureAnimation_->IsPlaying()) {
        furnitureAnimation_->CrossFade(name, kCrossFadeSeconds);
    } else {
        furnitureAnimation_->Play(name);
    }
}

void AnimatedFurniture::OpenAnimation() {
    isOpen_ = true;
    PlayClip(ANIMATION_OPEN);
}

void AnimatedFurniture::CloseAnimation() {
    isOpen_ = false;
    PlayClip(ANIMATION_CLOSE);
}

void AnimatedFurniture::ResetAnimation() {
    if (!isOpen_) {
        return;
    }
    if (furnitureAnimation_ != nullptr) {
        furnitureAnimation_->SampleAt(ANIMATION_CLOSE, furnitureAnimation_->Length(ANIMATION_CLOSE));
    }
    isOpen_ = false;
}

void AnimatedFurniture::OnPoolReset() {
    Furniture::OnPoolReset();
    // The next use starts with its doors shut, however this one left them.
    ResetAnimation();
}

} // namespace qm
