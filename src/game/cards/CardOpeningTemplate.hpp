#pragma once

#include "game/store/CatalogEnums.hpp"
#include "platform/Component.hpp"

#include <glm/vec3.hpp>

namespace qm {

class Card;
class GameObject;
class MeshRenderer;
class WorldText;
struct CardSO;

// One of the five card places of the pack reveal: a world card with its printed texts and a
// plain back, turned over, put aside and laid out in a row by the reveal. Its rest pose (no
// rotation) shows the back to the reveal camera, so turning it half a turn about its up axis
// shows the face.
class CardOpeningTemplate : public Component {
public:
    // Where the card is in the reveal, for what the screen shows over it.
    enum class Pose { Hidden, FaceDown, FaceUp, Aside, InRow };

    static constexpr float kRevealZ = -0.1f; // towards the camera
    static constexpr float kRevealSeconds = 0.2f;
    static constexpr float kGrowDelay = 0.125f;
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kRevealScale = 1.2f;
    static constexpr float kNewPulseScale = 1.5f;
    static constexpr float kNewPulseSeconds = 0.1f;
    static constexpr glm::vec3 kAsidePosition{-0.5f, -0.375f, 0.0f};
    static constexpr float kAsideSeconds = 0.3f;
    static constexpr float kAsideRoll = 25.0f; // degrees about z
    static constexpr float kRowYaw = 172.5f;
    static constexpr float kRowStartScale = 5.0f;
    static constexpr float kRowScale = 0.8f;
    static constexpr float kRowSeconds = 0.2f;

    // Builds the card object with its texts and back under the parent, hidden.
    static CardOpeningTemplate& Create(Scene& scene, Transform& parent, int index);

    // Dresses the card and puts it back to its rest pose, face down, with the "new" mark.
    void SetInfo(const CardSO& cardSO, CardRarity cardRarity, float cardValue, bool isNew);
    // Turns the card face up in front of the others; a new card gives a short pulse.
    void Reveal();
    // Slides the card away to the lower corner.
    void PutAside();
    // Places the card in the final row at pos, falling in from large.
    void Show(const glm::vec3& pos);
    // Stops its motions and hides it.
    void Hide();

    Card& GetCard() const { return *card_; }
    CardRarity GetCardRarity() const;
    bool IsNew() const { return isNew_; }
    Pose GetPose() const { return pose_; }
    MeshRenderer& Face() const { return *face_; }
    WorldText& NameText() const { return *nameText_; }
    WorldText& DescriptionText() const { return *descriptionText_; }
    WorldText& AttackText() const { return *attackText_; }
    WorldText& HealthText() const { return *healthText_; }

private:
    void Wire(Card& card, MeshRenderer& face, WorldText& name, WorldText& description, WorldText& attack,
              WorldText& health);
    void CopyTexts();
    void PulseIfNew();

    Card* card_ = nullptr;
    MeshRenderer* face_ = nullptr;
    WorldText* nameText_ = nullptr;
    WorldText* descriptionText_ = nullptr;
    WorldText* attackText_ = nullptr;
    WorldText* healthText_ = nullptr;
    bool isNew_ = false;
    Pose pose_ = Pose::Hidden;
};

} // namespace qm
