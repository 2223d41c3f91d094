/*
 * Checks how a card turns its record and rarity into what is seen: frame and art material, art
 * size, texts and face texture. The fixture builds one card beside a renderer, and the tests set a
 * record or a rarity and read the result from the card and from that renderer. Setting either one
 * must refresh everything that depends on it, so several tests change the rarity alone and expect
 * the rest to follow. The last test sends a card through the pool and expects it to come back
 * blank.
 */
#include "game/cards/Card.hpp"

#include "game/cards/CardRarityTable.hpp"
#include "game/store/CardSO.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <gtest/gtest.h>
#include <string>

namespace qm {
namespace {

// These values reappear in the expected texts and texture names below, so a change here must be
// carried over to them.
CardSO Dragon() {
    CardSO so;
    so.ID = 7;
    so.cardName = "Tide Dragon";
    so.cardDescription = "Rides the second wave.";
    so.cardAttack = 12;
    so.cardHealth = 30;
    so.cardValue = 2.0f;
    so.cardElement = CardElement::Ice;
    return so;
}

// A card object as the item templates build it: a renderer for its face and the card.
class CardTest : public ::testing::Test {
protected:
    CardTest() {
        GameObject& object = scene.CreateObject("Card");
        face = &object.AddComponent<MeshRenderer>(MeshShape::Box, Card::kFaceSize);
        card = &object.AddComponent<Card>();
        // Play begins only after both components are on the object, so the card starts with its
        // renderer already beside it.
        scene.BeginPlay();
    }

    Scene scene;
    MeshRenderer* face = nullptr;
    Card* card = nullptr;
    CardSO so = Dragon();
};

// One expected row for each rarity; fullArt chooses between the two art sizes.
struct Look {
    CardRarity rarity;
    CardMaterial frame;
    CardMaterial art;
    bool fullArt;
};

TEST_F(CardTest, EveryRarityHasItsFrameArtMaterialAndArtSize) {
    using M = CardMaterial;
    const Look looks[] = {
        {CardRarity::Basic, M::Cutout, M::Plain, false},
        {CardRarity::FirstEdition, M::Cutout, M::Plain, false},
        {CardRarity::SilverEdition, M::Cutout, M::Plain, false},
        {CardRarity::GoldEdition, M::Cutout, M::Plain, false},
        {CardRarity::Ex, M::Cutout, M::Plain, false},
        {CardRarity::FullArt, M::Cutout, M::Plain, true},
        {CardRarity::BasicFoil, M::Foil, M::Foil, false},
        {CardRarity::FirstEditionFoil, M::Foil, M::Foil, false},
        {CardRarity::SilverEditionFoil, M::Foil, M::Foil, false},
        {CardRarity::GoldEditionFoil, M::Foil, M::Foil, false},
        {CardRarity::ExFoil, M::Foil, M::Foil, false},
        {CardRarity::FullArtFoil, M::Cutout, M::Foil, true},
        {CardRarity::Primordial, M::Cutout, M::Foil, true},
        {CardRarity::Ghost, M::Cutout, M::GhostFoil, true},
    };
    // Makes a newly added rarity fail here until it has a row of its own. It compares counts only,
    // so a rarity listed twice in place of another would slip by.
    ASSERT_EQ(std::size(looks), static_cast<std::size_t>(kCardRarityCount));
    card->SetCardSO(so);
    for (const Look& look : looks) {
        SCOPED_TRACE(std::string(CardRarityTable::Name(look.rarity)));
        // From the richest look to this one, so nothing is left over from the one before.
        card->SetCardRarity(CardRarity::Ghost);
        card->SetCardRarity(look.rarity);
        EXPECT_EQ(card->GetCardRarity(), look.rarity);
        EXPECT_EQ(card->FrameMaterial(), look.frame);
        EXPECT_EQ(card->ArtMaterial(), look.art);
        EXPECT_EQ(card->ArtSize(), look.fullArt ? Card::kFullArtSize : Card::kNormalArtSize);
    }
}

TEST_F(CardTest, TheTextsComeFromTheRecordAndTheDescriptionNamesTheRarityInBlue) {
    card->SetCardSO(so);
    card->SetCardRarity(CardRarity::GoldEdition);
    EXPECT_EQ(card->NameText(), "Tide Dragon");
    EXPECT_EQ(card->AttackText(), "12");
    EXPECT_EQ(card->HealthText(), "30");
    EXPECT_EQ(card->DescriptionText(), "<color=blue>[Gold Edition]</color>\r\nRides the second wave.");
    // Only the rarity changes, yet the description must be built anew: the tag in front is
    // replaced, not added to, and the record's text stays.
    card->SetCardRarity(CardRarity::ExFoil);
    EXPECT_EQ(card->DescriptionText(), "<color=blue>[EX Foil]</color>\r\nRides the second wave.");
}

TEST_F(CardTest, TheFaceTextureFollowsTheCardAndItsRarity) {
    // Without a record there is no texture name at all, not one made of zeros.
    EXPECT_EQ(card->FaceTexture(), "");
    card->SetCardSO(so);
    // Setting the record alone is enough to reach the renderer. Of the numbers in the name, the
    // middle one follows the rarity: 0 for Basic and 12 for Primordial below, while the others
    // stay.
    EXPECT_EQ(face->Texture(), "card:7:0:5");
    card->SetCardRarity(CardRarity::Primordial);
    EXPECT_EQ(card->FaceTexture(), "card:7:12:5");
    EXPECT_EQ(face->Texture(), "card:7:12:5");
}

TEST_F(CardTest, ARarityThatNamesNoneShowsThePlainestCard) {
    card->SetCardSO(so);
    // One value below the range, the first one past its end, and one far beyond it.
    for (const int bad : {-1, kCardRarityCount, 99}) {
        SCOPED_TRACE(bad);
        // Starting from Ghost shows that the bad value really resets the card; from Basic the
        // checks would pass even if the call did nothing.
        card->SetCardRarity(CardRarity::Ghost);
        card->SetCardRarity(static_cast<CardRarity>(bad));
        EXPECT_EQ(card->GetCardRarity(), CardRarity::Basic);
        EXPECT_EQ(card->ArtSize(), Card::kNormalArtSize);
        EXPECT_EQ(card->ArtMaterial(), CardMaterial::Plain);
        EXPECT_EQ(card->DescriptionText(), "<color=blue>[Basic]</color>\r\nRides the second wave.");
        EXPECT_EQ(face->Texture(), "card:7:0:5");
    }
}

TEST_F(CardTest, ACardBackFromThePoolShowsNothingOfItsLastUse) {
    scene.Templates().Register("PooledCard", [](GameObject& item) {
        item.AddComponent<MeshRenderer>(MeshShape::Box, Card::kFaceSize);
        item.AddComponent<Card>();
    });
    GameObject* first = scene.Pool().Take("PooledCard", glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(first, nullptr);
    Card& used = *first->GetComponent<Card>();
    used.SetCardSO(so);
    used.SetCardRarity(CardRarity::FullArtFoil);
    // Record, rarity and value are all moved off their defaults, so each check after the second
    // Take can fail if its field is not reset.
    used.SetCardValue(123.45f);
    scene.Pool().Give(*first);

    GameObject* again = scene.Pool().Take("PooledCard", glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The pool must hand out the same object again. With a fresh one the checks below would hold
    // trivially and prove nothing about the reset.
    ASSERT_EQ(again, first);
    const Card& reused = *again->GetComponent<Card>();
    EXPECT_EQ(reused.GetCardSO(), nullptr);
    EXPECT_EQ(reused.GetCardRarity(), CardRarity::Basic);
    EXPECT_EQ(reused.CardValue(), 0.0f);
    EXPECT_EQ(reused.NameText(), "");
    EXPECT_EQ(reused.FaceTexture(), "");
    EXPECT_EQ(reused.ArtSize(), Card::kNormalArtSize);
    // The renderer is a separate component that keeps its own texture, so clearing the card's
    // fields alone would leave the old face showing.
    EXPECT_EQ(again->GetComponent<MeshRenderer>()->Texture(), "");
}

} // namespace
} // namespace qm
