/*
 * Checks that a held-out payment can be taken by tapping the customer's body or the note or card
 * itself, and not by tapping beside the customer. Each aim is a point in the customer's own frame,
 * or a computed position of the swung hand, which is turned into a world point and tapped through
 * the camera. Each successful round must be paid off and left before the next kind of payment can
 * be tried at the same counter.
 */
#include "CheckoutTesting.hpp"
#include "platform/ui/Label.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <cctype>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

namespace qm {
namespace {

using test::CheckoutFixture;

// Where the window draws the note or card a customer holds out: its resting place in the right
// hand swung forward about the shoulder by the giving gesture.
glm::vec3 HeldOut(const Customer& customer) {
    constexpr float kGivingSwing = 1.15f;
    // Scales the shoulder height to the figure: a mesh 1.40 tall gives 0.8 and puts the shoulder
    // at about 1.09.
    const float s = customer.Object().GetComponent<MeshRenderer>()->Size().y / 1.75f;
    const Transform& body = customer.GetTransform();
    const Transform& prop = customer.PaymentProp()->GetTransform();
    // Undoing the body's rotation brings the prop into the customer's frame, so the swing is the
    // same whichever way the customer faces.
    const glm::vec3 rest = glm::inverse(body.Rotation()) * (prop.Position() - body.Position());
    const glm::vec3 shoulder{rest.x, 1.36f * s, 0.0f};
    // The angle is in radians, and a positive turn about x carries a hanging arm towards -z, the
    // way the customer faces. A hand 1 below the shoulder ends about 0.41 below and 0.91 in front.
    const glm::vec3 swung = glm::angleAxis(kGivingSwing, glm::vec3(1.0f, 0.0f, 0.0f)) * (rest - shoulder);
    return body.Position() + body.Rotation() * (shoulder + swung);
}

struct Aim {
    const char* what; // also the case's name

    // A point in the customer's frame (it faces -z), or the held note when null.
    std::optional<glm::vec3> local;
    bool takesPayment;
};

class CheckoutTakePaymentTest : public CheckoutFixture, public ::testing::WithParamInterface<Aim> {
protected:
    // Worked out at the time of the tap, as it depends on where the customer stands and faces.
    glm::vec3 Target(const Customer& customer) const {
        const Aim& aim = GetParam();
        if (!aim.local) {
            return HeldOut(customer);
        }
        const Transform& body = customer.GetTransform();
        return body.Position() + body.Rotation() * *aim.local;
    }
};

TEST_P(CheckoutTakePaymentTest, TappingTheCustomerOrWhatItHoldsOutTakesThePayment) {
    const Aim& aim = GetParam();
    for (PaymentType payment : {PaymentType::Cash, PaymentType::Card}) {
        SCOPED_TRACE(payment == PaymentType::Cash ? "cash" : "card");
        Customer& customer = Serve({4.00f, 3.45f}, payment);
        WorkCounter();
        EXPECT_FALSE(Screen().PaymentHint().ActiveInHierarchy()) << "nothing to take before the scan";
        ScanAll();
        ASSERT_EQ(Counter().CurrentState(), Checkout::State::Prompt);
        // What waits to be taken is pointed out, on the customer and on the screen.
        const MeshRenderer& held = *customer.PaymentProp()->GetComponent<MeshRenderer>();
        EXPECT_TRUE(customer.PaymentProp()->ActiveInHierarchy());
        EXPECT_TRUE(held.Outlined());
        EXPECT_TRUE(Screen().PaymentHint().ActiveInHierarchy());
        EXPECT_EQ(Screen().PaymentHint().Text(), CheckoutInteractionUI::kPaymentHintText);

        TapWorld(Target(customer));

        if (!aim.takesPayment) {
            EXPECT_EQ(Counter().CurrentState(), Checkout::State::Prompt) << aim.what;
            // A miss leaves the payment untaken and the counter busy, so the second kind of
            // payment is not tried for this aim.
            return;
        }
        ASSERT_EQ(Counter().CurrentState(), Checkout::State::Payment) << aim.what;
        EXPECT_FALSE(held.Outlined());
        EXPECT_FALSE(Screen().PaymentHint().ActiveInHierarchy());
        // Finish it so the next round finds the counter free.
        if (payment == PaymentType::Card) {
            // Settles the card directly, since the keypad is not what is tested here.
            Unit().AutopayCardChange();
        } else {
            for (Button* b : Screen().ChangeButtons(Counter().ChangeAmount())) {
                Press(*b);
            }
            Press(Screen().CashOKButton());
        }
        ASSERT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
        // The player steps away so that WorkCounter can start afresh in the next round.
        Unit().Leave();
        game.RunFor(3.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Aims, CheckoutTakePaymentTest,
                         ::testing::Values(Aim{"the note or card held out", std::nullopt, true},
                                           Aim{"the chest", glm::vec3(0.0f, 1.35f, 0.0f), true},
                                           Aim{"the waist", glm::vec3(0.0f, 1.0f, 0.0f), true},
                                           Aim{"a metre beside", glm::vec3(1.1f, 1.2f, -0.3f), false}),
                         [](const ::testing::TestParamInfo<Aim>& info) {
                             // Test names may not contain spaces, so only letters and digits are
                             // kept: "the waist" becomes "thewaist".
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name.push_back(*c);
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace qm
