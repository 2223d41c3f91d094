/*
 * Fills one reveal slot from a card record and reads its labels back, checking above all that the
 * long description is broken into short lines without losing a word.
 */
#include "game/cards/CardOpeningTemplate.hpp"

#include "game/cards/Card.hpp"
#include "game/store/CardSO.hpp"
#include "platform/Scene.hpp"
#include "platform/visual/WorldText.hpp"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace qm {
namespace {

TEST(CardOpeningTemplateTest, TheTurnedCardPrintsItsRecordWithTheDescriptionKeptWithinTheCard) {
    Scene scene;
    GameObject& holder = scene.CreateObject("Holder");
    CardOpeningTemplate& slot = CardOpeningTemplate::Create(scene, holder.GetTransform(), 0);
    scene.BeginPlay();
    CardSO so;
    so.ID = 3;
    so.cardName = "Reef Caller";
    so.cardDescription = "Sings the shoals up from the deepest trenches of the cold northern sea";
    so.cardAttack = 5;
    so.cardHealth = 41;
    // SetInfo fills in the labels but leaves the pose alone: the slot still reads FaceDown below.
    slot.SetInfo(so, CardRarity::SilverEdition, 1.05f, true);

    EXPECT_EQ(slot.NameText().Text(), "Reef Caller");
    EXPECT_EQ(slot.AttackText().Text(), "5");
    EXPECT_EQ(slot.HealthText().Text(), "41");
    EXPECT_EQ(slot.GetCard().CardValue(), 1.05f);
    EXPECT_TRUE(slot.IsNew());
    EXPECT_EQ(slot.GetPose(), CardOpeningTemplate::Pose::FaceDown);

    const std::string& text = slot.DescriptionText().Text();
    const std::string head = "<color=blue>[Silver Edition]</color>\r\n";
    // Fatal on purpose, since the substr below needs the text to be at least as long as the head.
    ASSERT_EQ(text.substr(0, head.size()), head);
    std::istringstream lines(text.substr(head.size()));
    std::string line;
    std::string words;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 24u) << line;
        // Lines are rejoined with one space, so a word cut in two would come back with a space
        // inside it and fail the comparison below.
        words += (words.empty() ? "" : " ") + line;
        ++count;
    }
    // The description has 70 characters and two lines of 24 hold at most 49 with the break, so
    // fewer than three lines cannot be right.
    EXPECT_GE(count, 3);
    EXPECT_EQ(words, so.cardDescription) << "no word is lost or broken";
}

} // namespace
} // namespace qm
