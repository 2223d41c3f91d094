/*
 * Plays the pack reveal from the request to the closing tap and checks what the player sees and
 * what the rest of the game is told. A shared fixture starts a scene, waits until it is playable
 * and records the signals for cues, opened packs and closed reveals. Its helpers put a pack in the
 * scene, raise the open request and press the reveal's buttons, waiting first until a button can
 * be reached. The tests then compare the recorded signals with the state of the reveal's widgets,
 * its card slots and the collection. Order and elapsed time matter throughout, because taps made
 * during a movement are ignored.
 */
#include "game/cards/CardOpeningUI.hpp"

#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/cards/CardOpeningEffect.hpp"
#include "game/cards/CardOpeningTemplate.hpp"
#include "game/cards/CardTesting.hpp"
#include "game/cards/CardValue.hpp"
#include "game/core/Layers.hpp"
#include "game/core/signals/CueRequested.hpp"
#include "game/core/signals/LoadingScreenClosed.hpp"
#include "game/core/signals/PackOpenRequested.hpp"
#include "game/core/signals/PackOpened.hpp"
#include "game/core/signals/PackRevealClosed.hpp"
#include "game/shelves/Product.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Label.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "support/TestCatalog.hpp"
#include "support/TestScene.hpp"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace qm {
namespace {

using Pose = CardOpeningTemplate::Pose;

// The store as a player finds it, with a card pack in hand about to be opened. The hand lets go
// of the pack and asks for the reveal, as the held-pack controls do.
class PackRevealTest : public ::testing::Test {
protected:
    // The recording handlers are connected before the scene runs its first frames here, so the
    // counters also hold whatever is raised while the scene loads.
    explicit PackRevealTest(test::TestScene::Options options = {}) : game(std::move(options)) {
        Scene& scene = game.GetScene();
        subscriptions.push_back(
            scene.Signals().On<CueRequested>([this](const CueRequested& c) { ++cues[c.cue]; }));
        subscriptions.push_back(
            scene.Signals().On<PackRevealClosed>([this](const PackRevealClosed&) { ++closes; }));
        subscriptions.push_back(
            scene.Signals().On<PackOpened>([this](const PackOpened& p) { opened.push_back(p); }));
        // The player plays once the loading screen has gone and the store has faded in.
        bool loaded = false;
        // This handler writes to a local flag by reference, so its subscription stays local as
        // well instead of joining the vector that lives as long as the fixture.
        const Subscription loading =
            scene.Signals().On<LoadingScreenClosed>([&loaded](const LoadingScreenClosed&) { loaded = true; });
        EXPECT_TRUE(game.RunUntil([&loaded] { return loaded; }, 10.0f));
        game.RunFor(1.5f);
        // Only a scene that came up without a main camera is given this view; one that has its own
        // keeps it.
        if (Camera::Main(scene) == nullptr) {
            game.Look({0.0f, 1.6f, 2.0f}, {0.0f, 1.6f, 0.0f});
        }
    }

    // The instance is dereferenced unchecked, so this may be called only while the scene holds a
    // reveal.
    CardOpeningUI& Ui() { return *CardOpeningUI::Instance(); }
    const CardOpeningWidgets& W() { return Ui().Widgets(); }
    CardManager& Cards() { return *CardManager::Instance(); }

    // The pack product of that kind, or any pack when the catalog sells none of that element:
    // what a pack draws travels with the request.
    GameObject& HeldPack(CardPackType type, CardElement element = CardElement::Water) {
        const Catalog& catalog = *game.GetScene().GetService<const Catalog>();
        const ProductSO* chosen = nullptr;
        for (const ProductSO& product : catalog.productList) {
            if (product.product != "CardPack") {
                continue;
            }
            // The element counts for Basic packs only. A request for a Ghost pack matches the
            // first Ghost pack whatever its element, while a Basic Fire request passes over a
            // Basic Water pack.
            const bool same =
                product.packType == type && (type != CardPackType::Basic || product.packElement == element);
            // The first pack found is kept as a fallback, and a later one replaces it only when it
            // matches; the break below then stops the search, so a match is never overwritten.
            if (chosen == nullptr || same) {
                chosen = &product;
            }
            if (same) {
                break;
            }
        }
        if (chosen == nullptr) {
            ADD_FAILURE() << "the catalog sells no packs";
            // The method returns a reference and has no object to give here, so recording the
            // failure is not enough and the run ends.
            std::abort();
        }
        GameObject* pack = game.GetScene().Pool().Take(chosen->product, glm::vec3(0.0f, 1.2f, 0.5f),
                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        pack->GetComponent<Product>()->SetProductSO(*chosen);
        return *pack;
    }

    GameObject& OpenHeldPack(CardPackType type, CardElement element = CardElement::Water) {
        GameObject& pack = HeldPack(type, element);
        game.GetScene().Signals().Raise(PackOpenRequested{&pack, element, type});
        return pack;
    }

    // Three taps on the pack, then the wait until the cards can be turned.
    void TearOpen() {
        // A fatal assertion leaves only the function it stands in. When a wait fails here the
        // helper returns early, and the calling test carries on with its next line.
        for (int tap = 0; tap < CardOpeningUI::MaxTapToOpenCardCount; ++tap) {
            ASSERT_TRUE(game.WaitUntilReachable(*W().tapToOpenCardPackButton));
            game.Press(*W().tapToOpenCardPackButton);
        }
        // The button for turning cards comes up only after the emptied pack has flown off, hence
        // the longer limit.
        ASSERT_TRUE(game.WaitUntilReachable(*W().tapToRevealCardButton, 2.0f));
    }

    // One button serves every step after the pack is open: it turns a card up, puts it aside and,
    // once the row lies there, closes the reveal. What a tap does therefore depends on the taps
    // before it.
    void Tap() {
        ASSERT_TRUE(game.WaitUntilReachable(*W().tapToRevealCardButton, 1.0f));
        game.Press(*W().tapToRevealCardButton);
    }

    // Every screen of the store but the reveal's own.
    std::vector<Widget*> PlayScreens() {
        std::vector<Widget*> screens;
        Canvas& canvas = game.GetCanvas();
        for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
            // The reveal's own root is told apart by address, so the result does not depend on
            // names or on the order of the canvas children.
            if (&canvas.Child(i) != W().root) {
                screens.push_back(&canvas.Child(i));
            }
        }
        return screens;
    }

    test::TestScene game;
    // Indexing a cue that was never raised inserts it with a count of 0, so tests can compare
    // counts without looking the key up first.
    std::map<AudioName, int> cues;
    int closes = 0;
    std::vector<PackOpened> opened;
    // Declared last and so destroyed first: the subscriptions are gone before the counters their
    // handlers write to and before the scene that raises the signals.
    std::vector<Subscription> subscriptions;
};

TEST_F(PackRevealTest, ThreeTapsOpenABasicPackAndItsFiveCardsTurnOverWithTheirValuesAndTheTotal) {
    GameObject& pack = OpenHeldPack(CardPackType::Basic, CardElement::Water);
    game.RunFor(0.6f);
    ASSERT_TRUE(Ui().IsShown());
    EXPECT_EQ(pack.GetTransform().Parent(), &Ui().Stage().PackAnchor());
    EXPECT_EQ(pack.Layer(), Layers::CardReveal);
    EXPECT_EQ(W().instructionsText->Text(), "Tap to open");
    EXPECT_EQ(cues[AudioName::Objective], 1);
    for (Widget* screen : PlayScreens()) {
        // The effective alpha is checked because a screen may be hidden through a parent while its
        // own alpha stays as it was.
        EXPECT_EQ(screen->EffectiveAlpha(), 0.0f) << screen->Name() << " shows through the reveal";
    }

    // Two taps shake the pack; the third tears it open and the cards join the collection.
    for (int tap = 1; tap <= 2; ++tap) {
        // No frame runs between these presses, so the checks see what the tap itself did and not
        // the result of a later update.
        game.Press(*W().tapToOpenCardPackButton);
        EXPECT_EQ(Ui().TapOpenCount(), tap);
        EXPECT_TRUE(opened.empty());
    }
    game.Press(*W().tapToOpenCardPackButton);
    // One cue for each tap, the tearing one included.
    EXPECT_EQ(cues[AudioName::Cash], 3);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(Ui().CardList().size(), 5u);
    EXPECT_FALSE(W().tapToOpenCardPackButton->ActiveInHierarchy());
    EXPECT_FALSE(W().tapToRevealCardButton->ActiveInHierarchy()); // not while the pack flies off
    std::set<int> ids;
    float runningTotal = 0.0f;
    for (std::size_t i = 0; i < 5; ++i) {
        const CardSO& card = *Ui().CardList()[i];
        // The signal and the reveal list the cards in the same order, so one index finds the
        // rarity in the first and the record in the second.
        const CardRarity rarity = opened[0].cards[i].rarity;
        ids.insert(card.ID);
        EXPECT_EQ(card.cardElement, CardElement::Water);
        EXPECT_NE(rarity, CardRarity::Primordial);
        EXPECT_NE(rarity, CardRarity::Ghost);
        EXPECT_EQ(Ui().CardValueList()[i], CardValue(card, rarity));
        // The collection starts empty and the five ids differ, so each card is held exactly once.
        EXPECT_EQ(Cards().GetCardCount(card.ID, rarity), 1);
        // The sum is rounded after each card and not once at the end. The total is compared for
        // exact equality below, so both sides must round at the same steps.
        runningTotal = round2(runningTotal + Ui().CardValueList()[i]);
    }
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(Ui().TotalValue(), runningTotal);

    ASSERT_TRUE(game.WaitUntilReachable(*W().tapToRevealCardButton, 1.5f));
    EXPECT_FALSE(pack.ActiveSelf()) << "the emptied pack went back to the pool";
    // The reveal moved the pack to its own layer; the pack must have its old layer back once it is
    // in the pool, or its next user would get it on the wrong one.
    EXPECT_EQ(pack.Layer(), Layers::Product);
    EXPECT_TRUE(W().skipButton->ActiveInHierarchy());

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const CardOpeningTemplate& slot = Ui().Stage().Slot(i);
        EXPECT_EQ(slot.GetPose(), Pose::FaceDown);
        Tap();
        EXPECT_EQ(slot.GetPose(), Pose::FaceUp);
        EXPECT_EQ(slot.GetCard().GetCardSO(), Ui().CardList()[static_cast<std::size_t>(i)]);
        // Read after card i is turned up: the button is still there with cards 0 and 1 showing and
        // is gone once card 2 is up.
        EXPECT_EQ(W().skipButton->ActiveInHierarchy(), i < 2) << "skipping is for the first two cards";
        game.RunFor(0.5f);
        EXPECT_EQ(W().instructionsText->Text(),
                  FormatText(CardOpeningUI::kCardValuePattern,
                             {Ui().CardValueList()[static_cast<std::size_t>(i)]}));
        EXPECT_EQ(W().newBadges[static_cast<std::size_t>(i)]->ActiveInHierarchy(),
                  true); // all new to an empty album
        // The second tap on the same card puts it aside, and only then does it count as revealed.
        // Five cards thus take ten taps, and after card 0 the count is 1.
        Tap();
        EXPECT_EQ(slot.GetPose(), Pose::Aside);
        EXPECT_EQ(Ui().CardsRevealed(), i + 1);
        EXPECT_FALSE(W().newBadges[static_cast<std::size_t>(i)]->ActiveInHierarchy());
    }

    // Long enough for the row to be laid out and for the total to reach its final figure; an
    // earlier read could catch either of them still moving.
    game.RunFor(1.7f);
    EXPECT_EQ(W().totalValueText->Text(), FormatText(CardOpeningUI::kTotalValuePattern, {runningTotal}));
    EXPECT_EQ(cues[AudioName::GiveMoney], 1);
    for (int i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(Ui().Stage().Slot(i).GetPose(), Pose::InRow);
        EXPECT_EQ(W().valueLabels[at]->Text(), FormatText("${0:0.00}", {Ui().CardValueList()[at]}));
        // A label may be out of reach of a press for reasons that do not matter here, so only
        // being not shown counts as a failure.
        EXPECT_EQ(game.WhyUnreachable(*W().valueLabels[at]).find("not shown"), std::string::npos);
    }
    // The row reads left to right in the order the cards were drawn.
    for (int i = 1; i < 5; ++i) {
        EXPECT_LT(W().valueLabels[static_cast<std::size_t>(i - 1)]->AnchoredPosition().x,
                  W().valueLabels[static_cast<std::size_t>(i)]->AnchoredPosition().x);
    }
    EXPECT_TRUE(game.CanPress(*W().closeButton));
    EXPECT_EQ(closes, 0);
}

TEST_F(PackRevealTest, ClosingGrantsFiftyExperienceTellsTheHandOnceAndGivesTheStoreBack) {
    std::map<Widget*, float> alphaBefore;
    // Taken before the pack is opened, since the reveal fades these screens out. Each screen is
    // later compared with its own earlier value, so one that was already transparent must stay so.
    for (Widget* screen : PlayScreens()) {
        alphaBefore[screen] = screen->Alpha();
    }
    const glm::vec2 centre = game.GetCanvas().CanvasSize() * 0.5f;
    Widget* atCentreBefore = game.GetCanvas().PointerTargetAt(centre);
    const int experience = StoreLevelController::Instance()->StoreExperience();
    OpenHeldPack(CardPackType::Basic, CardElement::Fire);
    TearOpen();
    game.Press(*W().skipButton);
    ASSERT_TRUE(game.WaitUntilReachable(*W().closeButton, 2.0f));
    EXPECT_EQ(closes, 0);
    game.Press(*W().closeButton);
    EXPECT_EQ(closes, 1);
    // The experience is granted by the press itself, before the closing fade has run.
    EXPECT_EQ(StoreLevelController::Instance()->StoreExperience(), experience + 50);
    game.RunFor(0.5f);
    EXPECT_FALSE(Ui().IsShown());
    EXPECT_FALSE(W().root->ActiveInHierarchy());
    EXPECT_FALSE(Ui().Stage().Root().ActiveInHierarchy());
    for (Widget* screen : PlayScreens()) {
        EXPECT_EQ(screen->Alpha(), alphaBefore[screen]) << screen->Name() << " did not come back";
    }
    // A press in the middle of the view goes where it went before the pack was opened.
    EXPECT_EQ(game.GetCanvas().PointerTargetAt(centre), atCentreBefore);
    // Another tap after closing must reach neither the reveal nor the reward: the count stays at 1
    // and the gain at 50.
    game.TapCentre();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(StoreLevelController::Instance()->StoreExperience(), experience + 50);
}

TEST_F(PackRevealTest, SkipLaysAllFiveOutWithTheTotalAndTheNextTapCloses) {
    // A first pack, turned all the way, puts its cards into the album.
    OpenHeldPack(CardPackType::Basic, CardElement::Water);
    TearOpen();
    // Ten taps are two for each of five cards, with a pause after each so that the next one is not
    // swallowed by a movement.
    for (int i = 0; i < 10; ++i) {
        Tap();
        game.RunFor(0.45f);
    }
    ASSERT_TRUE(game.WaitUntilReachable(*W().closeButton, 2.0f));
    // The reveal button closes as well, without the close button being pressed.
    Tap();
    game.RunFor(0.5f);
    ASSERT_EQ(closes, 1);

    // The next one is skipped after its first card.
    std::map<std::pair<int, CardRarity>, int> heldBefore;
    // Copied before the second pack is opened, because its cards join the collection at the third
    // tap, well before they are shown. The key holds card and rarity together, so a card held in
    // Basic still counts as new when drawn in Full Art.
    for (const auto& entry : *Cards().UnlockedCardList()) {
        heldBefore[{entry->cardID, entry->rarity}] = entry->quantity;
    }
    OpenHeldPack(CardPackType::Basic, CardElement::Water);
    TearOpen();
    ASSERT_EQ(opened.size(), 2u);
    Tap();
    game.RunFor(0.45f);
    ASSERT_TRUE(game.WaitUntilReachable(*W().skipButton));
    game.Press(*W().skipButton);
    // Skipping counts every card as revealed at once, although only the first was turned up by
    // hand.
    EXPECT_EQ(Ui().CardsRevealed(), 5);
    EXPECT_FALSE(W().skipButton->ActiveInHierarchy());
    game.RunFor(1.4f);
    float total = 0.0f;
    for (int i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const CardOpeningTemplate& slot = Ui().Stage().Slot(i);
        EXPECT_EQ(slot.GetPose(), Pose::InRow);
        // New only when no copy in that rarity was held before this pack.
        const PackOpened::DrawnCard& drawn = opened[1].cards[at];
        const bool wasHeld = heldBefore.count({drawn.cardID, drawn.rarity}) > 0;
        EXPECT_EQ(slot.IsNew(), !wasHeld) << "card " << drawn.cardID;
        EXPECT_EQ(W().newBadges[at]->ActiveInHierarchy(), !wasHeld) << "card " << drawn.cardID;
        total = round2(total + drawn.value);
    }
    EXPECT_EQ(W().totalValueText->Text(), FormatText(CardOpeningUI::kTotalValuePattern, {total}));
    // No card can be turned any more: the next tap closes.
    Tap();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(Ui().CardsRevealed(), 5);
}

TEST_F(PackRevealTest, TapsWhileSomethingMovesAreIgnored) {
    OpenHeldPack(CardPackType::Basic, CardElement::Earth);
    // TearOpen is not used here because it waits until cards can be turned, and this test needs
    // the moment straight after the third tap.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(game.WaitUntilReachable(*W().tapToOpenCardPackButton));
        game.Press(*W().tapToOpenCardPackButton);
    }
    // While the empty pack flies off, a tap where the controls will be does nothing.
    game.TapWhere(*W().tapToRevealCardButton);
    game.TapWhere(*W().tapToOpenCardPackButton);
    EXPECT_EQ(Ui().TapOpenCount(), 3);
    EXPECT_EQ(Ui().CardsRevealed(), 0);
    EXPECT_FALSE(Ui().OpenedCard());
    EXPECT_EQ(opened.size(), 1u) << "a pack opens once";
    ASSERT_TRUE(game.WaitUntilReachable(*W().tapToRevealCardButton, 1.5f));

    // Skipping blocks the controls until the row has fallen into place.
    game.Press(*W().skipButton);
    // The blocked time is probed twice, at once and 0.6 seconds in. After 0.8 seconds more, 1.4 in
    // all, the row must be at rest, and the next tap closes.
    ASSERT_TRUE(Ui().InAnimation());
    game.TapWhere(*W().tapToRevealCardButton);
    game.RunFor(0.6f);
    game.TapWhere(*W().tapToRevealCardButton);
    EXPECT_TRUE(Ui().IsShown());
    EXPECT_EQ(closes, 0);
    game.RunFor(0.8f);
    EXPECT_FALSE(Ui().InAnimation());
    Tap();
    EXPECT_EQ(closes, 1);
}

TEST_F(PackRevealTest, ASpecialCardFlashesAndHoldsTheNextTapForAMoment) {
    OpenHeldPack(CardPackType::Basic, CardElement::Water);
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(game.WaitUntilReachable(*W().tapToOpenCardPackButton));
        game.Press(*W().tapToOpenCardPackButton);
    }
    // The first card rolls a foil: regular roll 100 (its lowest rarity), foil roll 1.
    game.GetScene().SetRandom(std::make_unique<test::ScriptedRandom>(std::deque<float>{100.0f, 1.0f}));
    game.Press(*W().tapToOpenCardPackButton);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0].cards[0].rarity, CardRarity::BasicFoil);
    ASSERT_EQ(opened[0].cards[1].rarity, CardRarity::Basic);
    ASSERT_TRUE(game.WaitUntilReachable(*W().tapToRevealCardButton, 1.5f));

    Tap();
    const CardOpeningTemplate& foil = Ui().Stage().Slot(0);
    EXPECT_EQ(cues[AudioName::FoilCard], 1);
    EXPECT_TRUE(Ui().InAnimation());
    EXPECT_TRUE(Ui().Stage().Effect().IsPlaying());
    game.TapWhere(*W().tapToRevealCardButton); // too soon: the card stays up
    EXPECT_EQ(foil.GetPose(), Pose::FaceUp);
    bool lit = false;
    // The flash need not be lit in any particular frame, so each of the 30 frames is sampled and
    // one lit frame is enough. By the end of them the hold must be over too.
    for (int frame = 0; frame < 30; ++frame) {
        game.Frame();
        lit = lit || foil.Face().Emissive();
    }
    EXPECT_TRUE(lit) << "the special card flashes";
    EXPECT_FALSE(Ui().InAnimation());
    Tap();
    EXPECT_EQ(foil.GetPose(), Pose::Aside);
    // A plain card after it turns without any flash or hold.
    Tap();
    EXPECT_EQ(Ui().Stage().Slot(1).GetPose(), Pose::FaceUp);
    // The count is still 1, so the second card did not raise the foil cue.
    EXPECT_EQ(cues[AudioName::FoilCard], 1);
    EXPECT_FALSE(Ui().InAnimation());
}

TEST_F(PackRevealTest, WhatElseIsBeforeTheEyeIsHiddenWhileTheRevealShows) {
    // Another pack still in the hand, half a metre before the eye, and a pack far off in the store.
    const Transform& eye = Camera::Main(game.GetScene())->GetTransform();
    GameObject& near = HeldPack(CardPackType::Basic);
    // Half a metre ahead and a little below the line of sight, between the eye and the cards; the
    // other pack stands four metres off.
    near.GetTransform().SetPosition(eye.Position() + eye.Forward() * 0.5f - eye.Up() * 0.2f);
    GameObject& far = HeldPack(CardPackType::Basic);
    far.GetTransform().SetPosition(eye.Position() + eye.Forward() * 4.0f);
    // Asks the renderer whether it draws, because the packs are hidden without being given back to
    // the pool.
    const auto visible = [](const GameObject& o) { return o.GetComponent<MeshRenderer>()->Visible(); };

    GameObject& opening = OpenHeldPack(CardPackType::Basic);
    game.Frame();
    EXPECT_TRUE(visible(opening)) << "the pack being opened is the one thing shown";
    EXPECT_FALSE(visible(near)) << "it would cover the cards";
    EXPECT_TRUE(visible(far)) << "behind the dimmed backdrop it does no harm";

    TearOpen();
    game.Press(*W().skipButton);
    ASSERT_TRUE(game.WaitUntilReachable(*W().closeButton, 2.0f));
    game.Press(*W().closeButton);
    game.RunFor(0.5f);
    // The near pack must be drawn again after closing; the far one was never hidden.
    EXPECT_TRUE(visible(near));
    EXPECT_TRUE(visible(far));
}

TEST_F(PackRevealTest, APackFromBeyondTheRevealIsIgnoredWhileOneIsOpen) {
    GameObject& first = OpenHeldPack(CardPackType::Basic, CardElement::Water);
    game.RunFor(0.3f);
    // The second request comes before the first pack has been tapped, so nothing has been drawn
    // yet and the first could still be replaced.
    GameObject& second = OpenHeldPack(CardPackType::Basic, CardElement::Fire);
    game.RunFor(0.3f);
    EXPECT_EQ(first.GetTransform().Parent(), &Ui().Stage().PackAnchor());
    EXPECT_NE(second.GetTransform().Parent(), &Ui().Stage().PackAnchor());
    TearOpen();
    ASSERT_EQ(opened.size(), 1u);
    // The two requests differ in element, so Water shows that the draw used the first request and
    // that the second left no trace in it.
    EXPECT_EQ(opened[0].element, CardElement::Water);
}

// The small catalog holds only two Fire cards (3 and 4): a pool too short for a whole pack.
class ShortPoolRevealTest : public PackRevealTest {
protected:
    // Static because it supplies the argument for the base constructor and so runs before this
    // object's own part exists.
    static test::TestScene::Options Small() {
        test::TestScene::Options options;
        options.catalog = &test::SmallCatalog();
        options.withStore = false;
        return options;
    }
    ShortPoolRevealTest() : PackRevealTest(Small()) {}
};

TEST_F(ShortPoolRevealTest, APackThatGivesTwoCardsShowsTwoAndClosesAfterThem) {
    OpenHeldPack(CardPackType::Basic, CardElement::Fire);
    TearOpen();
    ASSERT_EQ(Ui().CardList().size(), 2u);
    // Each slot beyond the cards drawn must be switched off, or the stage would show a card with
    // no record behind it.
    EXPECT_FALSE(Ui().Stage().Slot(2).Object().ActiveSelf()) << "an empty place shows no card";
    for (int i = 0; i < 2; ++i) {
        Tap();
        game.RunFor(0.45f);
        Tap();
    }
    // The reveal ends at the number of cards drawn, not at five: here the fourth tap puts the last
    // card aside and the row follows.
    EXPECT_EQ(Ui().CardsRevealed(), 2);
    game.RunFor(1.7f);
    EXPECT_EQ(Ui().Stage().Slot(0).GetPose(), Pose::InRow);
    EXPECT_EQ(Ui().Stage().Slot(1).GetPose(), Pose::InRow);
    EXPECT_EQ(Ui().Stage().Slot(2).GetPose(), Pose::Hidden);
    EXPECT_FALSE(W().valueLabels[2]->ActiveInHierarchy());
    EXPECT_EQ(W().totalValueText->Text(), FormatText(CardOpeningUI::kTotalValuePattern, {Ui().TotalValue()}));
    // With both cards aside nothing is left to turn, so this tap closes just as it does after a
    // full pack.
    Tap();
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace qm
