#pragma once

#include "game/furniture/Furniture.hpp"
#include "game/core/IAnimatable.hpp"

namespace qm {

class ClipPlayer;

// A piece with doors the player opens and closes with the on-screen buttons (fridges, freezers),
// played as the clips "Open" and "Close" of the piece's clip player.
class AnimatedFurniture : public Furniture, public IAnimatable {
public:
    static constexpr const char* ANIMATION_OPEN = "Open";
    static constexpr const char* ANIMATION_CLOSE = "Close";
    static constexpr float kCrossFadeSeconds = 0.15f;

    explicit AnimatedFurniture(const Settings& settings) : Furniture(settings) {}

    bool IsAnimatable() const override { return true; }
    bool IsOpen() const override { return isOpen_; }
    void OpenAnimation() override;
    void CloseAnimation() override;
    // An open piece snaps shut (the end pose of "Close") without playing.
    void ResetAnimation();

protected:
    void Awake() override;
    void ResetParts() override { ResetAnimation(); }
    void OnPoolReset() override;

private:
    void PlayClip(const char* name);

    ClipPlayer* furnitureAnimation_ = nullptr;
    bool isOpen_ = false;
};

} // namespace qm
