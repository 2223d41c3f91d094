/*
 * Takes sales through payment and checks what the customer hands over, what the player gives back
 * and what the store earns. The tests run Serve, WorkCounter and ScanAll, take the payment, then
 * work either the cash drawer or the card terminal and confirm with its OK button. The outcome is
 * read from the last toast, the store's money and the counter's state. A refusal leaves the sale
 * in Payment, so a test can try again; a success brings it back to Waiting. The last suite checks
 * the banknote arithmetic alone, with no game running.
 */
#include "CheckoutTesting.hpp"
#include "game/checkout/PaymentUtility.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/Format.hpp"
#include "platform/ui/Label.hpp"
#include "platform/visual/WorldText.hpp"

#include <string>

namespace qm {
namespace {

using test::CheckoutFixture;

// Every sale here is 4.00 + 3.45 = 7.45; a cash payer hands over a ten, so 2.55 is due.
constexpr float kTotal = 7.45f;
// No test sets this amount. It comes out of the fixture's TakePayment, and CheckoutCashTest
// asserts it before relying on it.
constexpr float kPaid = 10.0f;

// One way of giving change and its expected outcome. The gain is net, what was received less what
// was handed back, so giving 2.60 on a ten earns 7.40.
struct Change {
    std::vector<Cash> bills;
    std::vector<Coin> coins;
    const char* message;
    float storeGains; // 0 when refused
    bool cheers;
};

class DrawerFixture : public CheckoutFixture {
protected:
    // Only lays the money down. Nothing is judged until the OK button is pressed, so callers can
    // look at the amount given first.
    void GiveChange(const Change& c) {
        for (Cash bill : c.bills) {
            Press(Screen().CashButton(bill));
        }
        for (Coin coin : c.coins) {
            Press(Screen().CoinButton(coin));
        }
    }
};

class CheckoutCashTest : public DrawerFixture, public ::testing::WithParamInterface<Change> {};
// Drawer tests that take no parameter, because each needs its own money, payment or order of
// presses.
class CheckoutDrawerTest : public DrawerFixture {};

// Runs each row of change against the same sale. Too little is refused and changes neither the
// money nor the experience. Enough or more closes the sale, with the overpayment taken from the
// store's gain.
TEST_P(CheckoutCashTest, TheChangeGivenMustCoverWhatIsDue) {
    const Change& c = GetParam();
    Customer& customer = Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    ScanAll();
    TakePayment();
    ASSERT_FLOAT_EQ(Counter().ReceivedAmount(), kPaid);
    ASSERT_FLOAT_EQ(Counter().ChangeAmount(), 2.55f);
    EXPECT_TRUE(Screen().CashPaymentUI().ActiveInHierarchy());
    EXPECT_FALSE(Screen().CardPaymentUI().ActiveInHierarchy());
    // Read after the ten was taken, yet the sale still adds the whole 7.45 below. The received
    // cash is therefore booked only when the change is confirmed.
    const float before = Money();
    const int experience = StoreLevelController::Instance()->StoreExperience();

    GiveChange(c);
    game.RunFor(0.3f);
    Press(Screen().CashOKButton());

    EXPECT_EQ(game.LastToast(), c.message);
    // The gain doubles as the accepted flag, so a row for an accepted sale must have a gain above
    // zero.
    const bool accepted = c.storeGains > 0.0f;
    EXPECT_NEAR(Money(), before + c.storeGains, 1e-4f);
    if (!accepted) {
        EXPECT_EQ(Counter().CurrentState(), Checkout::State::Payment);
        EXPECT_EQ(Counter().GetCurrentCustomer(), &customer);
        EXPECT_EQ(StoreLevelController::Instance()->StoreExperience(), experience);
        return;
    }
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
    EXPECT_NE(StoreLevelController::Instance()->StoreExperience(), experience);
    // A cheering customer is still standing there; the others set off at once.
    EXPECT_EQ(customer.CurrentState() == Customer::State::MoveToExit, !c.cheers);
    if (c.cheers) {
        EXPECT_EQ(Counter().GetCurrentCustomer(), &customer);
        // The cheering customer keeps its place as the current one until the cheer is over, and
        // only then sets off and leaves the queue empty.
        game.RunFor(2.6f);
        EXPECT_EQ(customer.CurrentState(), Customer::State::MoveToExit);
        EXPECT_EQ(Counter().CustomerCount(), 0);
    } else {
        EXPECT_EQ(Counter().CustomerCount(), 0);
    }
}

// Against 2.55 due, the rows give 0, 2.50, 2.55, 2.56 and 2.60. The second and third sit a nickel
// apart on either side of acceptance, and the fourth shows that a single extra cent already brings
// the cheer.
INSTANTIATE_TEST_SUITE_P(
    Drawer, CheckoutCashTest,
    ::testing::Values(
        Change{{}, {}, CheckoutInteraction::kPaymentIncorrect, 0.0f, false},
        Change{{Cash::One, Cash::One}, {Coin::Fifty}, CheckoutInteraction::kPaymentIncorrect, 0.0f, false},
        Change{{Cash::One, Cash::One},
               {Coin::Fifty, Coin::Five},
               CheckoutInteraction::kCheckoutSuccess,
               kTotal,
               false},
        // A cent too much is accepted, and the customer is delighted.
        Change{{Cash::One, Cash::One},
               {Coin::Fifty, Coin::Five, Coin::One},
               CheckoutInteraction::kCheckoutSuccess,
               7.44f,
               true},
        Change{{Cash::One, Cash::One},
               {Coin::Fifty, Coin::Ten},
               CheckoutInteraction::kCheckoutSuccess,
               7.40f,
               true}));

// Enough change for the customer can still be refused, with a message of its own, when the store
// cannot afford it. The ten received and the 100 held cover 110 at most, less than the 150 laid
// down.
TEST_F(CheckoutDrawerTest, ChangeBeyondThePaymentAndTheStoresMoneyIsRefused) {
    Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    ScanAll();
    TakePayment();
    // UpdateMoney adds to the balance, so passing the difference sets it to exactly 100 whatever
    // it was before.
    MoneyController::Instance()->UpdateMoney(100.0f - Money());
    // 150 handed back for a ten: 140 more than was received, and the store holds only 100.
    for (int i = 0; i < 3; ++i) {
        Press(Screen().CashButton(Cash::Fifty));
    }
    Press(Screen().CashOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kNotEnoughCash);
    EXPECT_FLOAT_EQ(Money(), 100.0f);
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Payment);
}

// The counterpart of the refusal above: 2.55 is less than the ten just received, so the change
// needs none of the store's own money and a negative balance must not block it. The balance ends
// at -392.55.
TEST_F(CheckoutDrawerTest, ADebtDoesNotStopAnOrdinaryCashSale) {
    MoneyController::Instance()->UpdateMoney(-400.0f - Money());
    ASSERT_LT(Money(), 0.0f);
    Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    ScanAll();
    TakePayment();
    // Only the bills and coins are used by GiveChange; the remaining fields are fillers.
    GiveChange({{Cash::One, Cash::One}, {Coin::Fifty, Coin::Five}, "", 0.0f, false});
    Press(Screen().CashOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    EXPECT_NEAR(Money(), -400.0f + kTotal, 1e-3f);
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
}

TEST_F(CheckoutDrawerTest, AnExactPaymentNeedsNoChange) {
    Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    ScanAll();
    Scene& scene = game.GetScene();
    // A draw at the exact-payment chance or below pays the total itself.
    struct Exact : Random {
        // Returns the chance itself, the edge of the range, so the comparison has to include
        // equality for the payment to be exact.
        float Value() override { return PaymentUtility::ExactPaymentChance; }
    };
    // The fixed draw is in place only for the tap that takes the payment. An ordinary generator
    // follows at once, so later draws in the scene do not all get the same value.
    scene.SetRandom(std::make_unique<Exact>());
    game.TapCentre();
    scene.SetRandom(std::make_unique<Random>(5));
    ASSERT_FLOAT_EQ(Counter().ReceivedAmount(), kTotal);
    const float before = Money();
    // Confirms without laying anything down. With nothing due that is a success, while the same
    // press on a ten is refused as incorrect.
    Press(Screen().CashOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    EXPECT_NEAR(Money(), before + kTotal, 1e-4f);
}

TEST_F(CheckoutDrawerTest, UndoAndResetTakeTheChangeBackToTheDrawer) {
    Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    ScanAll();
    TakePayment();
    EXPECT_FALSE(InteractionController::Instance()->LeaveCurrentMode())
        << "Escape cannot walk away from a customer who is paying";
    EXPECT_TRUE(Unit().InteractionEnabled());
    Press(Screen().CashUndoButton()); // nothing given yet: nothing happens
    EXPECT_FLOAT_EQ(Counter().GiveAmount(), 0.0f);
    for (Coin coin : {Coin::Fifty, Coin::TwentyFive, Coin::Ten}) {
        Press(Screen().CoinButton(coin));
    }
    EXPECT_FLOAT_EQ(Counter().GiveAmount(), 0.85f);
    Press(Screen().CashUndoButton());
    EXPECT_FLOAT_EQ(Counter().GiveAmount(), 0.75f);
    EXPECT_EQ(Counter().MoneyStackCount(), 2);
    Press(Screen().CashResetButton());
    EXPECT_FLOAT_EQ(Counter().GiveAmount(), 0.0f);
    EXPECT_EQ(Counter().MoneyStackCount(), 0);
    game.RunFor(0.5f);
    const WorldText* given = Counter().Screen()->GetTexts().cashGiveAmountText;
    EXPECT_EQ(given->Text(), "$0.00");
    // Red, because 0.00 does not yet cover the 2.55 due.
    EXPECT_EQ(given->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // Now the exact change, and the given amount turns green.
    for (Cash bill : {Cash::One, Cash::One}) {
        Press(Screen().CashButton(bill));
    }
    for (Coin coin : {Coin::Fifty, Coin::Five}) {
        Press(Screen().CoinButton(coin));
    }
    EXPECT_EQ(given->Text(), "$2.55");
    EXPECT_EQ(given->Color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

// Each bill and coin button lays down its own value, wherever it sits in the drawer.
TEST_F(CheckoutDrawerTest, EveryBillAndCoinButtonGivesItsValue) {
    Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    ScanAll();
    TakePayment();
    struct Piece {
        Button* button;
        float value;
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < kCashKindCount; ++i) {
        // Casting the index relies on the kinds being numbered from zero without gaps, in the
        // order of the expected values below.
        pieces.push_back({&Screen().CashButton(static_cast<Cash>(i)), CashValue(static_cast<Cash>(i))});
    }
    for (int i = 0; i < kCoinKindCount; ++i) {
        pieces.push_back({&Screen().CoinButton(static_cast<Coin>(i)), CoinValue(static_cast<Coin>(i))});
    }
    const std::vector<float> expected{1.0f, 5.0f, 10.0f, 20.0f, 50.0f, 0.01f, 0.05f, 0.10f, 0.25f, 0.50f};
    ASSERT_EQ(pieces.size(), expected.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Puts the button's name into a failure message, since the loop index alone would not tell
        // which piece is wrong.
        SCOPED_TRACE(pieces[i].button->Name());
        EXPECT_FLOAT_EQ(pieces[i].value, expected[i]);
        const float before = Counter().GiveAmount();
        Press(*pieces[i].button);
        // Rounded like the counter's own amount, so that float error does not build up over the
        // ten presses.
        EXPECT_FLOAT_EQ(Counter().GiveAmount(), round2(before + expected[i]));
        EXPECT_EQ(Counter().MoneyStackCount(), static_cast<int>(i) + 1);
    }
    // Bills of 86 and coins of 0.91. This is far above the change due, so laying money down is not
    // limited by it.
    EXPECT_FLOAT_EQ(Counter().GiveAmount(), 86.91f);
    Press(Screen().CashResetButton());
    EXPECT_FLOAT_EQ(Counter().GiveAmount(), 0.0f);
}

class CheckoutCardTest : public CheckoutFixture {
protected:
    // Presses one key per character and adds to what the terminal already holds, so a second
    // attempt has to clear it first.
    void Type(const std::string& keys) {
        for (char key : keys) {
            Press(Screen().KeyButton(key));
        }
    }
    // Ends because each undo takes one character away, and does nothing on an empty terminal.
    void ClearTerminal() {
        while (!Screen().TotalAmount().empty()) {
            Press(Screen().CardUndoButton());
        }
    }
};

// Goes through two different refusals and then a success. 7.4 reads as an amount but is not the
// total, and a lone point is no amount at all; each has its own message, and both count towards
// the autopay offer.
TEST_F(CheckoutCardTest, TheTypedAmountMustBeTheTotalInCents) {
    Serve({4.00f, 3.45f}, PaymentType::Card);
    WorkCounter();
    ScanAll();
    TakePayment();
    ASSERT_TRUE(Screen().CardPaymentUI().ActiveInHierarchy());
    EXPECT_FALSE(Screen().AutopayButton().ActiveInHierarchy());
    const float before = Money();

    Type("7.4");
    EXPECT_EQ(Screen().CardTotalAmountText().Text(), "$7.4");
    Press(Screen().CardOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kPaymentIncorrect);
    EXPECT_FALSE(Screen().AutopayButton().ActiveInHierarchy());
    ClearTerminal();
    Type(".");
    Press(Screen().CardOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kInvalidAmount);
    // Two typing errors offer to pay without typing.
    EXPECT_TRUE(Screen().AutopayButton().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Money(), before);
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Payment);

    ClearTerminal();
    // The extra zero shows that the value is compared and not the text: 7.450 is the same 745
    // cents as the total.
    Type("7.450");
    Press(Screen().CardOKButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    EXPECT_NEAR(Money(), before + kTotal, 1e-4f);
    // Back to waiting: the terminal is cleared and autopay is gone.
    EXPECT_EQ(Screen().CardTotalAmountText().Text(), "$");
    EXPECT_FALSE(Screen().AutopayButton().ActiveInHierarchy());
    EXPECT_FALSE(Screen().CardPaymentUI().ActiveInHierarchy());
}

TEST_F(CheckoutCardTest, EveryKeyTypesItsCharacterAndUndoTakesTheLastBack) {
    Serve({4.00f, 3.45f}, PaymentType::Card);
    WorkCounter();
    ScanAll();
    TakePayment();
    const std::string keys = CheckoutInteractionUI::kKeys;
    Type(keys);
    EXPECT_EQ(Screen().CardTotalAmountText().Text(), "$" + keys);
    Press(Screen().CardUndoButton());
    EXPECT_EQ(Screen().TotalAmount(), keys.substr(0, keys.size() - 1));
    ClearTerminal();
    EXPECT_EQ(Screen().CardTotalAmountText().Text(), "$");
    Press(Screen().CardUndoButton()); // nothing left to take back
    EXPECT_EQ(Screen().TotalAmount(), "");
}

// Confirming an empty terminal twice is the shortest way to the two errors that bring up autopay.
// It then has to credit the whole 7.45 with nothing typed.
TEST_F(CheckoutCardTest, AutopayCreditsTheTotal) {
    Serve({4.00f, 3.45f}, PaymentType::Card);
    WorkCounter();
    ScanAll();
    TakePayment();
    for (int i = 0; i < 2; ++i) {
        Press(Screen().CardOKButton()); // nothing typed
        EXPECT_EQ(game.LastToast(), CheckoutInteraction::kInvalidAmount);
    }
    const float before = Money();
    Press(Screen().AutopayButton());
    EXPECT_EQ(game.LastToast(), CheckoutInteraction::kCheckoutSuccess);
    EXPECT_NEAR(Money(), before + kTotal, 1e-4f);
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
}

// A total, the note the customer pays with, and the amount that should be handed over.
struct Note {
    float total;
    float banknote;
    float paid;
};

class PaymentUtilityTest : public ::testing::TestWithParam<Note> {};

// Takes as many whole notes as fit into the total and adds one more. For 12.35 in fives, two notes
// make 10 and the third makes 15.
TEST_P(PaymentUtilityTest, ACashPayerRoundsDownToTheNoteAndAddsOne) {
    const Note& n = GetParam();
    EXPECT_FLOAT_EQ(round2(PaymentUtility::PaymentWithBanknote(n.total, n.banknote)), n.paid);
}

// The last row is the edge: 20 is already a whole note, yet one more is still added and 40 is
// paid. A note larger than the total fits zero times, so 50 and 100 pay for 12.35 with a single
// note.
INSTANTIATE_TEST_SUITE_P(Notes, PaymentUtilityTest,
                         ::testing::Values(Note{12.35f, 1.0f, 13.0f}, Note{12.35f, 5.0f, 15.0f},
                                           Note{12.35f, 10.0f, 20.0f}, Note{12.35f, 20.0f, 20.0f},
                                           Note{12.35f, 50.0f, 50.0f}, Note{12.35f, 100.0f, 100.0f},
                                           Note{20.0f, 20.0f, 40.0f}));

} // namespace
} // namespace qm
