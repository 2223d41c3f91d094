/*
 * Follows paid order lines from the delivery queue to boxes and displays in the world, without
 * going through the cart. Lines start a frame apart and each makes its objects half a second
 * apart, while the saved queue keeps what is still owed. That queue lets a restart in mid-delivery
 * resume without losing or repeating anything. The tests therefore compare the world's contents,
 * the queue, the toasts and the delivery count before and after running time or restarting.
 */
#include "game/ordering/DeliveryController.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxGenerator.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/ordering/DeliveryBannerUI.hpp"
#include "game/ordering/OrderingTesting.hpp"
#include "game/shelves/DisplayManager.hpp"
#include "game/store/StoreLevelController.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace qm {
namespace {

using test::EmptyBoxLine;
using test::FurnitureLine;
using test::ProductLine;
using test::Progression;
using test::TestScene;

constexpr int kProduct = 1;
constexpr BoxSize kProductBox = BoxSize::_15x15x15;
constexpr BoxSize kEmptyBox = BoxSize::_20x20x10;

class DeliveryTest : public ::testing::Test {
protected:
    void SetUp() override { game.RunFor(0.1f); }
    // Looked up on each call rather than kept, so the tests can go on using it after
    // game.Restart().
    static DeliveryController& Delivery() { return *DeliveryController::Instance(); }
    static const std::vector<Box*>& Boxes() { return BoxManager::Instance()->GetBoxList(); }
    // Hands the lines straight to the delivery, so no money is needed. Each line is copied into
    // its own shared object, because the queue holds shared pointers and its quantities go down as
    // goods are made.
    static void Order(std::initializer_list<CartProductQuantity> lines) {
        std::vector<DeliveryController::OrderLine> queued;
        for (const CartProductQuantity& line : lines) {
            queued.push_back(std::make_shared<CartProductQuantity>(line));
        }
        Delivery().SetDeliveryItems(queued);
    }
    // Boxes in the world by what they hold (-1: empty).
    static std::map<int, int> BoxesByContent() {
        std::map<int, int> count;
        for (const Box* box : Boxes()) {
            // Boxes the scene starts with are counted too, so a test has to compare with a count
            // taken before its order.
            ++count[box->GetBoxData()->productID];
        }
        return count;
    }
    // The ordering the tests use: three boxes of product, then two empty boxes.
    int DeliveredToasts() const {
        return static_cast<int>(std::ranges::count_if(game.Toasts(), [](const auto& toast) {
            return toast.message == DeliveryController::kDeliveredText;
        }));
    }
    static void OrderFiveBoxes() {
        Order({ProductLine(kProduct, 3, kProductBox), EmptyBoxLine(kEmptyBox, 2)});
    }

    TestScene game;
};

TEST_F(DeliveryTest, LinesStartOneFrameApartAndTheirObjectsFollowHalfASecondApart) {
    const std::set<const Box*> before(Boxes().begin(), Boxes().end());
    const int deliveries = Delivery().DeliveryCount();
    OrderFiveBoxes();
    EXPECT_TRUE(DeliveryBannerUI::Instance()->Shown());

    // When each box first exists, by content, in frames after the order.
    std::map<int, std::vector<int>> madeAtFrame;
    // Seeded with the boxes already there, so that insert reports just those the order makes, each
    // in the first frame it is seen.
    std::set<const Box*> seen = before;
    for (int frame = 1; frame <= 90; ++frame) {
        game.Frame();
        for (const Box* box : Boxes()) {
            if (seen.insert(box).second) {
                madeAtFrame[box->GetBoxData()->productID].push_back(frame);
                EXPECT_NEAR(glm::distance(box->GetTransform().Position(), Delivery().DeliveryLocation()),
                            0.0f, 0.3f);
            }
        }
        if (frame == 36) { // 0.6 s: two of three product boxes made, both empty boxes made
            // The quantity falls with each box made, so the product line stands at 3 - 2 = 1. The
            // line of empty boxes has reached zero and has left the queue, which leaves one entry.
            ASSERT_EQ(Delivery().DeliveryOrders().size(), 1u);
            EXPECT_EQ(Delivery().DeliveryOrders()[0]->productID, kProduct);
            EXPECT_EQ(Delivery().DeliveryOrders()[0]->quantity, 1) << "owed, and saved as owed";
        }
    }
    const std::vector<int>& product = madeAtFrame[kProduct];
    const std::vector<int>& empty = madeAtFrame[-1];
    // Indexing the map gives an empty list for content that was never made, so the sizes must be
    // asserted before the entries are read.
    ASSERT_EQ(product.size(), 3u);
    ASSERT_EQ(empty.size(), 2u);
    // Seconds between two makings, to within the frame that runs the delayed call.
    const auto apart = [](int from, int to) { return static_cast<float>(to - from) * TestScene::kFrame; };
    EXPECT_NEAR(apart(product[0], product[1]), 0.5f, TestScene::kFrame);
    EXPECT_NEAR(apart(product[0], product[2]), 1.0f, TestScene::kFrame);
    EXPECT_EQ(empty[0] - product[0], 1) << "the second line starts one frame after the first";
    EXPECT_NEAR(apart(empty[0], empty[1]), 0.5f, TestScene::kFrame);
    EXPECT_LE(product[0], 2);

    // Deliveries and toasts are counted by line, so five boxes from two lines add 2.
    EXPECT_EQ(Delivery().DeliveryCount(), deliveries + 2);
    EXPECT_EQ(test::CountToasts(game, DeliveryController::kDeliveredText), 2);
    EXPECT_TRUE(Delivery().DeliveryOrders().empty());
    EXPECT_FALSE(DeliveryBannerUI::Instance()->Shown());
    for (const Box* box : Boxes()) {
        if (!before.contains(box) && box->GetBoxData()->productID == kProduct) {
            EXPECT_EQ(box->GetBoxData()->productCount, 16) << "a full box";
        }
    }
}

struct ExperienceCase {
    const char* name;
    CartProductQuantity line;
    int experience;
};

class DeliveryExperienceTest : public DeliveryTest, public ::testing::WithParamInterface<ExperienceCase> {};

// At this level a box of product and a shelf give 70 each, so two shelves give 140, while an empty
// box gives 1. Experience starts at zero, so the value read at the end is the gain itself.
TEST_P(DeliveryExperienceTest, AtLevelSeven) {
    Progression().StoreLevel = 7;
    Progression().StoreExperience = 0;
    Order({GetParam().line});
    // Long enough for the longest case: ten boxes half a second apart put the last one 9 x 0.5 =
    // 4.5 seconds after the first.
    game.RunFor(5.0f);
    EXPECT_EQ(StoreLevelController::Instance()->StoreExperience(), GetParam().experience);
    // None of the gains may be enough to leave level 7, or the experience read above would not be
    // a plain sum.
    EXPECT_EQ(StoreLevelController::Instance()->StoreLevel(), 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeliveryExperienceTest,
                         ::testing::Values(ExperienceCase{"BoxOfProduct",
                                                          ProductLine(kProduct, 1, kProductBox), 70},
                                           ExperienceCase{"TenEmptyBoxes", EmptyBoxLine(kEmptyBox, 10), 10},
                                           ExperienceCase{"TwoShelves", FurnitureLine(1, 2), 140}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeliveryTest, ADeliveredDisplayIsLooseAndKeptByTheDisplayManager) {
    const std::size_t displays = DisplayManager::Instance()->DisplayDataList()->size();
    Order({FurnitureLine(1, 1)});
    game.RunFor(1.0f);
    const auto& saved = *DisplayManager::Instance()->DisplayDataList();
    // Asserted before back() is read, and it also shows that one shelf adds exactly one saved
    // entry.
    ASSERT_EQ(saved.size(), displays + 1);
    EXPECT_EQ(saved.back()->furnitureID, 1);
    EXPECT_TRUE(saved.back()->isThrown) << "not in service until placed";
}

TEST_F(DeliveryTest, ABoxSavedBelowTheWorldComesBackAtTheDeliveryPoint) {
    Box* box =
        BoxGenerator::Instance()->SpawnBox(kEmptyBox, {3.0f, -25.0f, 1.0f}, glm::identity<glm::quat>());
    ASSERT_NE(box, nullptr);
    // Compared exactly and without running a frame, so the box must be placed there by SpawnBox
    // itself, not moved later.
    EXPECT_EQ(box->GetTransform().Position(), BoxGenerator::Instance()->DeliveryPoint());
}

TEST_F(DeliveryTest, ASavedQueueIsDeliveredAfterLoading) {
    OrderFiveBoxes();
    game.Restart(); // before a single frame: nothing is made yet
    EXPECT_EQ(Progression().DeliveryOrders->size(), 2u);
    // Counted before any frame runs after the restart, since the first boxes may already appear in
    // the 0.1 seconds that follow.
    const std::size_t boxes = Boxes().size();
    game.RunFor(0.1f);
    EXPECT_TRUE(DeliveryBannerUI::Instance()->Shown());
    // The checkout counter takes the banner's place while it is worked, and gives it back.
    Delivery().SetBannerSuppressed(true);
    EXPECT_FALSE(DeliveryBannerUI::Instance()->Shown());
    Delivery().SetBannerSuppressed(false);
    EXPECT_TRUE(DeliveryBannerUI::Instance()->Shown());
    // Together with the 0.1 seconds above this makes 1.6, past the last product box, which comes
    // about one second after the first. All 3 + 2 = 5 boxes must then exist.
    game.RunFor(1.5f);
    EXPECT_EQ(Boxes().size(), boxes + 5);
    EXPECT_TRUE(Progression().DeliveryOrders->empty());
    EXPECT_EQ(DeliveredToasts(), 2) << "lines that had not started are announced after loading";
}

// A save may come at any moment of a staggered delivery (focus lost, a quit, a crash after
// some other save); what was paid for must arrive exactly once after the reload.
class DeliveryInterruptedTest : public DeliveryTest, public ::testing::WithParamInterface<float> {};

TEST_P(DeliveryInterruptedTest, DeliversExactlyWhatWasPaidFor) {
    // Starts from the boxes already in the world and adds the order. Comparing whole maps catches
    // a lost box, a repeated one and one with the wrong content.
    std::map<int, int> expected = BoxesByContent();
    expected[kProduct] += 3;
    expected[-1] += 2;
    const int deliveries = Delivery().DeliveryCount();
    OrderFiveBoxes();
    game.RunFor(GetParam());
    // Read before the restart so that it can be added to the count afterwards. A line announced on
    // one side must not be announced again on the other.
    const int announcedBefore = DeliveredToasts();

    game.Restart();
    // The widest gap left to cover is the second between the first and third product boxes, so any
    // resumed delivery has finished by then.
    game.RunFor(2.0f);

    EXPECT_EQ(announcedBefore + DeliveredToasts(), 2) << "each line announced once, across the restart";

    EXPECT_EQ(BoxesByContent(), expected);
    EXPECT_TRUE(Progression().DeliveryOrders->empty());
    EXPECT_EQ(Delivery().DeliveryCount(), deliveries + 2) << "each line counted once";
    // Running on makes nothing more.
    game.RunFor(2.0f);
    EXPECT_EQ(BoxesByContent(), expected);
}

// The times fall at different stages: at the very start, after the first box of each line, twice
// with one product box still owed (0.6 and 0.9), and after all five boxes are made, when the
// restart must add nothing.
INSTANTIATE_TEST_SUITE_P(SavedAfterSeconds, DeliveryInterruptedTest,
                         ::testing::Values(TestScene::kFrame, 0.25f, 0.6f, 0.9f, 1.2f));

} // namespace
} // namespace qm
