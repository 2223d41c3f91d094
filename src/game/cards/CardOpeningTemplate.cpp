/*
 * Builds a card for the pack reveal and drives its motions. Create assembles the object tree and
 * leaves it switched off; SetInfo then dresses that same object for each new draw, so a slot can
 * serve pack after pack. Reveal, PutAside and Show start scheduler motions and set pose_ at once,
 * so the pose names where the card is heading, not where it has arrived. SetInfo, PutAside and
 * Show first cancel what is tied to the card's object, which lets them cut in on a motion still
 * running.
 */
#include "game/cards/CardOpeningTemplate.hpp"

#include "game/cards/Card.hpp"
#include "game/core/Feedback.hpp"
#include "game/core/Layers.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace qm {

namespace {
constexpr glm::vec4 kCardFaceColor{0.96f, 0.94f, 0.88f, 1.0f};
constexpr glm::vec4 kCardBackColor{0.16f, 0.2f, 0.45f, 1.0f};
constexpr glm::vec4 kCardInkColor{0.1f, 0.1f, 0.14f, 1.0f};
// The texts sit just in front of the face so they are never hidden inside it.
constexpr float kCardTextZ = Card::kFaceSize.z * 0.5f + 0.0004f;

glm::quat CardYaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// World texts do not wrap: the description is broken at spaces so it stays on the card.
constexpr std::size_t kDescriptionLineChars = 24;

// Greedy wrap that counts the joining space: at a width of 24, a line of 18 characters takes a
// word of 5 (18 + 1 + 5 = 24) but sends a word of 6 to the next line. A word longer than the width
// stays whole on its own line. Line breaks already in the text count as ordinary characters.
std::string WrapWords(const std::string& text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::size_t word = end - start;
        if (lineLength > 0 && lineLength + 1 + word > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped.append(text, start, word);
        lineLength += word;
        start = end + 1;
    }
    return wrapped;
}

// The rarity line stays as it is; the card's own words below it are wrapped.
std::string FitDescription(const std::string& description) {
    const std::size_t split = description.find("\r\n");
    if (split == std::string::npos) {
        return WrapWords(description, kDescriptionLineChars);
    }
    // The + 2 keeps the break with the first part, so it does not count towards the width of the
    // words below.
    return description.substr(0, split + 2) + WrapWords(description.substr(split + 2), kDescriptionLineChars);
}

WorldText& AddCardText(Scene& scene, Transform& card, const char* name, glm::vec2 at, float lineHeight) {
    GameObject& holder = scene.CreateObject(name, &card);
    holder.SetLayer(Layers::CardReveal);
    auto& text = holder.AddComponent<WorldText>(std::string(), lineHeight);
    text.SetFacing(TextFacing::Fixed);
    text.SetColor(kCardInkColor);
    text.SetOffset({at.x, at.y, kCardTextZ});
    return text;
}
} // namespace

CardOpeningTemplate& CardOpeningTemplate::Create(Scene& scene, Transform& parent, int index) {
    GameObject& object = scene.CreateObject("CardOpeningTemplate" + std::to_string(index), &parent);
    object.SetLayer(Layers::CardReveal);
    auto& face = object.AddComponent<MeshRenderer>(MeshShape::Box, Card::kFaceSize, kCardFaceColor);
    auto& card = object.AddComponent<Card>();
    GameObject& back = scene.CreateObject("Back", &object.GetTransform());
    back.SetLayer(Layers::CardReveal);
    // The back is 0.0005 thick and centred 0.0004 beyond the face box, so it clears that box by
    // 0.00015 and the two surfaces never share a depth.
    auto& backRenderer = back.AddComponent<MeshRenderer>(
        MeshShape::Box, glm::vec3(Card::kFaceSize.x, Card::kFaceSize.y, 0.0005f), kCardBackColor);
    backRenderer.SetOffset({0.0f, 0.0f, -kCardTextZ});

    const float w = Card::kFaceSize.x;
    const float h = Card::kFaceSize.y;
    Transform& t = object.GetTransform();
    WorldText& name = AddCardText(scene, t, "Name", {0.0f, h * 0.41f}, 0.006f);
    WorldText& description = AddCardText(scene, t, "Description", {0.0f, -h * 0.2f}, 0.0042f);
    WorldText& attack = AddCardText(scene, t, "Attack", {-w * 0.33f, -h * 0.43f}, 0.007f);
    WorldText& health = AddCardText(scene, t, "Health", {w * 0.33f, -h * 0.43f}, 0.007f);
    description.SetBold(false);

    auto& slot = object.AddComponent<CardOpeningTemplate>();
    slot.Wire(card, face, name, description, attack, health);
    object.SetActive(false);
    return slot;
}

void CardOpeningTemplate::Wire(Card& card, MeshRenderer& face, WorldText& name, WorldText& description,
                               WorldText& attack, WorldText& health) {
    card_ = &card;
    face_ = &face;
    nameText_ = &name;
    descriptionText_ = &description;
    attackText_ = &attack;
    healthText_ = &health;
}

CardRarity CardOpeningTemplate::GetCardRarity() const {
    return card_->GetCardRarity();
}

void CardOpeningTemplate::SetInfo(const CardSO& cardSO, CardRarity cardRarity, float cardValue, bool isNew) {
    // Ends motions left from the previous card; a running tween would otherwise disturb the rest
    // pose set below.
    Hide();
    card_->SetCardSO(cardSO);
    card_->SetCardRarity(cardRarity);
    card_->SetCardValue(cardValue);
    // Reads the strings back from the card, so it has to follow the three setters.
    CopyTexts();
    Transform& t = GetTransform();
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    isNew_ = isNew;
    face_->SetEmissive(false);
    Object().SetActive(true);
    pose_ = Pose::FaceDown;
}

void CardOpeningTemplate::CopyTexts() {
    nameText_->SetText(card_->NameText());
    descriptionText_->SetText(FitDescription(card_->DescriptionText()));
    attackText_->SetText(card_->AttackText());
    healthText_->SetText(card_->HealthText());
}

void CardOpeningTemplate::Reveal() {
    Scheduler& scheduler = GetScene().GetScheduler();
    Transform& t = GetTransform();
    const glm::vec3 at = t.LocalPosition();
    scheduler.MoveLocal(t, {at.x, at.y, kRevealZ}, kRevealSeconds);
    // Half a turn is tweened as an angle: between two opposite poses a blend has no side.
    const glm::quat start = t.LocalRotation();
    // Tied to the object so that the cancel in PutAside, Show and Hide stops the turn too.
    scheduler
        .Value(0.0f, -180.0f, kRevealSeconds,
               [&t, start](float degrees) { t.SetLocalRotation(start * CardYaw(degrees)); })
        .SetEase(Ease::OutSine)
        .SetTarget(&Object());
    // The growth ends at 0.125 + 0.25 = 0.375 s, after the 0.2 s turn, so a new card pulses when
    // it is already face up.
    scheduler.Scale(t, glm::vec3(kRevealScale), kGrowSeconds)
        .SetDelay(kGrowDelay)
        .SetEase(Ease::OutBack)
        .OnComplete([this] { PulseIfNew(); });
    Cue(GetScene(), AudioName::PlaceProduct);
    pose_ = Pose::FaceUp;
}

void CardOpeningTemplate::PulseIfNew() {
    if (!isNew_) {
        return;
    }
    GetScene()
        .GetScheduler()
        .Scale(GetTransform(), glm::vec3(kNewPulseScale), kNewPulseSeconds)
        .SetPingPong(2);
    Cue(GetScene(), AudioName::Purchase);
}

void CardOpeningTemplate::PutAside() {
    Scheduler& scheduler = GetScene().GetScheduler();
    // Drops a growth or pulse still pending, which would go on scaling the card as it slides away.
    scheduler.CancelTarget(&Object());
    Transform& t = GetTransform();
    scheduler.MoveLocal(t, kAsidePosition, kAsideSeconds).SetEase(Ease::InSine);
    // The roll is about the card's own z axis. Half a turn reverses that axis, so a face-up card
    // leans the opposite way to one skipped face down.
    const glm::quat roll =
        t.LocalRotation() * glm::angleAxis(glm::radians(kAsideRoll), glm::vec3(0.0f, 0.0f, 1.0f));
    scheduler.RotateLocal(t, roll, kAsideSeconds).SetEase(Ease::InSine);
    Cue(GetScene(), AudioName::Interact);
    pose_ = Pose::Aside;
}

void CardOpeningTemplate::Show(const glm::vec3& pos) {
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.CancelTarget(&Object());
    Transform& t = GetTransform();
    t.SetLocalPosition(pos);
    // Set outright, not turned from the current pose, so a skipped card that was never revealed
    // shows its face as well. 172.5 degrees stops 7.5 short of half a turn.
    t.SetLocalRotation(CardYaw(kRowYaw));
    t.SetLocalScale(glm::vec3(kRowStartScale));
    scheduler.Scale(t, glm::vec3(kRowScale), kRowSeconds);
    Cue(GetScene(), AudioName::PlaceObject);
    pose_ = Pose::InRow;
}

void CardOpeningTemplate::Hide() {
    GetScene().GetScheduler().CancelTarget(&Object());
    // Cleared here so a lit face does not carry over to the slot's next card.
    face_->SetEmissive(false);
    Object().SetActive(false);
    pose_ = Pose::Hidden;
}

} // namespace qm
