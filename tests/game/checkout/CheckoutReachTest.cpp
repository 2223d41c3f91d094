/*
 * Plays whole sales at the counter and checks, state by state, what the player can press and see.
 * The first suite repeats one cash and one card sale at several window sizes and asks whether each
 * offered button can be hit where it shows. The second projects the register's texts from the
 * world into the window to judge their size and what covers them. The third projects the register
 * screen as a quad and compares the goods' pixels and depths with it. The sales are driven by real
 * taps, so each step needs the counter state left by the step before it.
 */
#include "CheckoutTesting.hpp"
#include "game/ordering/OrderingTesting.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/visual/MeshRenderer.hpp"
#include "platform/visual/WorldText.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace qm {
namespace {

using test::CheckoutFixture;

// Every button a player could use right now on the counter's screen.
void CollectUsable(const Widget& widget, std::vector<const Button*>& out) {
    // An inactive widget ends the walk for its whole subtree, so nothing below a hidden panel is
    // collected.
    if (!widget.ActiveInHierarchy()) {
        return;
    }
    // A button that is not interactable is left out, but the walk still goes on into its children.
    if (const auto* button = dynamic_cast<const Button*>(&widget);
        button != nullptr && button->IsInteractable()) {
        out.push_back(button);
    }
    for (std::size_t i = 0; i < widget.ChildCount(); ++i) {
        CollectUsable(widget.Child(i), out);
    }
}

// Window sizes in pixels: the usual wide screens, a small window, an old square-ish monitor and
// an extra-wide one (the canvas keeps its height and grows or shrinks sideways).
class CheckoutReachTest : public CheckoutFixture, public ::testing::WithParamInterface<glm::vec2> {
protected:
    // Canvas and input must agree on the window size, since taps are projected with the input's
    // size and hit-tested on the canvas. Both are set before the base SetUp, which already runs
    // half a second of game.
    void SetUp() override {
        game.GetCanvas().SetScreenSize(GetParam());
        game.Input().SetScreenSize(GetParam());
        CheckoutFixture::SetUp();
    }

    // The counter's view drawn into this window, as the window sets it every frame.
    void FitView() { Camera::Main(game.GetScene())->SetAspect(GetParam().x / GetParam().y); }

    // At the counter in this state: every usable button is the top hit at its own centre, and
    // the buttons expected there are among them.
    void ExpectReachable(const char* state, std::initializer_list<const Button*> expected) {
        SCOPED_TRACE(state);
        // Whatever is still sliding or fading in has had time to settle, as a player's eye would.
        game.RunFor(0.5f);
        std::vector<const Button*> usable;
        CollectUsable(Screen().Screen(), usable);
        // The loop over the usable buttons would pass with none offered, so the expected ones are
        // looked for first. An empty list, as for scanning, asks only that whatever is offered can
        // be reached.
        for (const Button* button : expected) {
            EXPECT_NE(std::find(usable.begin(), usable.end(), button), usable.end())
                << "'" << button->Name() << "' is not offered";
        }
        // The reason comes back as text and is empty for a reachable button, so a failure prints
        // what is in the way.
        for (const Button* button : usable) {
            EXPECT_EQ(game.WhyUnreachable(*button), "");
        }
    }

    // The casts from a running index rely on the Cash and Coin values going from 0 to their count
    // minus one.
    std::vector<const Button*> DrawerButtons() {
        std::vector<const Button*> all;
        for (int i = 0; i < kCashKindCount; ++i) {
            all.push_back(&Screen().CashButton(static_cast<Cash>(i)));
        }
        for (int i = 0; i < kCoinKindCount; ++i) {
            all.push_back(&Screen().CoinButton(static_cast<Coin>(i)));
        }
        return all;
    }
};

TEST_P(CheckoutReachTest, EveryButtonOfEveryCounterStateCanBePressedWhereItShows) {
    // Goods on their way, so the delivery banner would be showing too.
    DeliveryController::Instance()->SetDeliveryItems(
        {std::make_shared<CartProductQuantity>(test::ProductLine(1, 40, BoxSize::_15x15x15))});
    // The goods come to 7.45 and the fixture's cash payer hands over a ten by default, which
    // leaves 2.55 to give back as change.
    Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    // TapWorld projects through this camera, so its aspect must fit the window before the first
    // item is tapped: 1024 by 768 needs 1.33, 1920 by 1080 needs 1.78. WorkCounter before it taps
    // only the centre.
    FitView();
    ExpectReachable("waiting", {&Screen().LeaveButton()});

    // One tap out of two items holds the sale in Scanning, so that state can be looked at before
    // ScanAll brings it to Prompt.
    TapWorld(Counter().Products().front()->GetTransform().Position());
    ASSERT_EQ(Counter().CurrentState(), Checkout::State::Scanning);
    ExpectReachable("scanning", {});
    ScanAll();
    ASSERT_EQ(Counter().CurrentState(), Checkout::State::Prompt);
    ExpectReachable("payment held out", {});

    TakePayment();
    ExpectReachable("cash payment",
                    {&Screen().CashUndoButton(), &Screen().CashOKButton(), &Screen().CashResetButton()});
    // The usable list silently leaves out a drawer button that is hidden or disabled, so each one
    // is asked about directly.
    for (const Button* button : DrawerButtons()) {
        EXPECT_EQ(game.WhyUnreachable(*button), "");
    }
    // The list of presses is worked out once, before the first press, so money already laid out
    // does not alter it.
    for (Button* b : Screen().ChangeButtons(Counter().ChangeAmount())) {
        Press(*b);
    }
    Press(Screen().CashOKButton());
    ASSERT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
    ExpectReachable("waiting for the next", {&Screen().LeaveButton()});

    game.RunFor(3.0f);
    Serve({2.25f}, PaymentType::Card);
    // With a single item, scanning goes straight through to Prompt, which TakePayment needs in
    // order to reach Payment.
    ScanAll();
    TakePayment();
    std::vector<const Button*> keypad{&Screen().CardUndoButton(), &Screen().CardOKButton()};
    // Going through a std::string visits just the key characters, without the terminating null
    // that a loop over a char array would include.
    for (char key : std::string(CheckoutInteractionUI::kKeys)) {
        keypad.push_back(&Screen().KeyButton(key));
    }
    ExpectReachable("card payment", {});
    for (const Button* button : keypad) {
        EXPECT_EQ(game.WhyUnreachable(*button), "");
    }
    // Nothing has been typed, so each OK counts as a wrong entry, and after this many the autopay
    // button appears.
    for (int i = 0; i < CheckoutInteractionUI::InputErrorCountToShowAutopayButton; ++i) {
        Press(Screen().CardOKButton());
    }
    ASSERT_TRUE(Screen().AutopayButton().ActiveInHierarchy());
    ExpectReachable("autopay shown", {&Screen().AutopayButton(), &Screen().CardOKButton()});
    // Autopay closes the card sale without a typed amount, and the counter must then be free for
    // the next customer.
    Press(Screen().AutopayButton());
    EXPECT_EQ(Counter().CurrentState(), Checkout::State::Waiting);
}

// The first two sizes share the aspect 1.78 and differ only in scale; the others give 1.33 and
// 2.37, so both narrower and wider layouts are tried.
INSTANTIATE_TEST_SUITE_P(Windows, CheckoutReachTest,
                         ::testing::Values(glm::vec2(1920.0f, 1080.0f), glm::vec2(1280.0f, 720.0f),
                                           glm::vec2(1024.0f, 768.0f), glm::vec2(2560.0f, 1080.0f)));

} // namespace
} // namespace qm

namespace qm {
namespace {

using test::CheckoutFixture;

// Every shown widget of a screen that draws something (panels, buttons, texts).
void CollectShown(const Widget& widget, std::vector<const Widget*>& out) {
    if (!widget.ActiveInHierarchy()) {
        return;
    }
    // Plain containers are not collected, because their rectangle may span the register without a
    // pixel being drawn there. Their children are still visited.
    if (dynamic_cast<const Image*>(&widget) != nullptr || dynamic_cast<const Label*>(&widget) != nullptr) {
        out.push_back(&widget);
    }
    for (std::size_t i = 0; i < widget.ChildCount(); ++i) {
        CollectShown(widget.Child(i), out);
    }
}

// The register's texts are objects in the world, not widgets, so their place and size in the
// window must be worked out through the camera.
class CheckoutRegisterTextTest : public CheckoutFixture {
protected:
    // Each register text that shows is drawn large in the counter's view and nothing of the
    // window's own screens lies over it.
    void ExpectReadable(const char* state) {
        SCOPED_TRACE(state);
        game.RunFor(0.5f);
        const CheckoutScreen::Texts& t = Counter().Screen()->GetTexts();
        const Camera& view = *Camera::Main(game.GetScene());
        const glm::vec2 window = game.Input().ScreenSize();
        // Counts the visible texts, so a state in which the register shows nothing fails instead
        // of passing with no checks made.
        int shown = 0;
        for (const WorldText* text :
             {t.waitingText, t.totalAmountText, t.cashCaptionText, t.cashReceivedAmountText,
              t.cashTotalAmountText, t.cashChangeAmountText, t.cashGiveAmountText, t.cardTotalAmountText}) {
            if (!text->Visible()) {
                continue;
            }
            ++shown;
            const std::string& name = text->Object().Name();
            const glm::vec3 at = text->WorldAnchor();
            // Half a line up and half a line down from the anchor are projected separately, so the
            // measured height takes in both the distance and the tilt of the text.
            const glm::vec3 up = text->GetTransform().Up() * text->LineHeight();
            const auto middle = view.WorldToScreenPoint(at, window);
            const auto top = view.WorldToScreenPoint(at + 0.5f * up, window);
            const auto bottom = view.WorldToScreenPoint(at - 0.5f * up, window);
            // A point may have no projection, and all three results are dereferenced below, so the
            // helper stops here without them.
            ASSERT_TRUE(middle && top && bottom) << name;
            EXPECT_TRUE(middle->pixel.x > 0.0f && middle->pixel.x < window.x && middle->pixel.y > 0.0f &&
                        middle->pixel.y < window.y)
                << name << " lies outside the view";
            // The limit scales with the window's height: 40 pixels at 1080, about 27 at 720.
            EXPECT_GE(glm::distance(top->pixel, bottom->pixel), kLinePixels * window.y / 1080.0f)
                << name << " is drawn too small to read";
            // The projection gives window pixels while HitTest works in canvas units, hence the
            // conversion. The failure message reads the widget's name only when the check fails,
            // and then there is a widget.
            const glm::vec2 point = game.GetCanvas().ScreenToCanvas(middle->pixel);
            const Widget* over = game.GetCanvas().HitTest(point);
            EXPECT_EQ(over, nullptr) << name << " lies under '" << over->Name() << "'";
        }
        EXPECT_GT(shown, 0);
        // Nothing of the counter's own window screen is drawn over any part of the register.
        const Rect shownAt = RegisterOnCanvas();
        std::vector<const Widget*> drawn;
        CollectShown(Screen().Screen(), drawn);
        for (const Widget* widget : drawn) {
            const Rect r = widget->ScreenRect();
            // The comparisons are strict, so a widget that merely touches the register's edge does
            // not overlap it: one ending at x 100 is clear of a register starting at 100.
            const bool overlaps = r.min.x < shownAt.max.x && shownAt.min.x < r.max.x &&
                                  r.min.y < shownAt.max.y && shownAt.min.y < r.max.y;
            EXPECT_FALSE(overlaps) << "'" << widget->Name() << "' is drawn over the register screen";
        }
    }

    // The register screen's bounds as it shows in the window, in canvas units.
    Rect RegisterOnCanvas() {
        // Projects the four corners and takes the upright box around them. For a screen seen at an
        // angle the box is larger than the drawn shape, which makes the overlap check stricter.
        const Camera& view = *Camera::Main(game.GetScene());
        const GameObject& screen = Counter().Screen()->Object();
        const Transform& t = screen.GetTransform();
        const glm::vec3 size = screen.GetComponent<MeshRenderer>()->Size();
        // The box starts inside out, so the first projected corner sets both of its ends.
        Rect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (float x : {-0.5f, 0.5f}) {
            for (float y : {-0.5f, 0.5f}) {
                const glm::vec3 at = t.Position() + t.Right() * (x * size.x) + t.Up() * (y * size.y);
                const auto p = view.WorldToScreenPoint(at, game.Input().ScreenSize());
                // An ASSERT cannot be used in a function that returns a value, so the failure is
                // recorded and the corner skipped.
                EXPECT_TRUE(p.has_value());
                if (p) {
                    const glm::vec2 c = game.GetCanvas().ScreenToCanvas(p->pixel);
                    bounds.min = glm::min(bounds.min, c);
                    bounds.max = glm::max(bounds.max, c);
                }
            }
        }
        return bounds;
    }

    // A line of the register's text, in pixels of a 1080-pixel-tall window.
    static constexpr float kLinePixels = 40.0f;
};

// A cash sale is followed by a card sale because the two payments have their own amount texts on
// the register.
TEST_F(CheckoutRegisterTextTest, TheRegisterTextIsLargeAndUncoveredInEveryState) {
    Serve({4.00f, 3.45f}, PaymentType::Cash);
    WorkCounter();
    ExpectReadable("waiting");
    TapWorld(Counter().Products().front()->GetTransform().Position());
    ExpectReadable("scanning");
    ScanAll();
    ExpectReadable("payment held out");
    TakePayment();
    ExpectReadable("cash payment");
    for (Button* b : Screen().ChangeButtons(Counter().ChangeAmount())) {
        Press(*b);
    }
    Press(Screen().CashOKButton());
    game.RunFor(3.0f);
    Serve({2.25f}, PaymentType::Card);
    ScanAll();
    TakePayment();
    ExpectReadable("card payment");
}

} // namespace
} // namespace qm

namespace qm {
namespace {

using test::CheckoutFixture;

class CheckoutScreenPlacementTest : public CheckoutFixture {};

// Inside the convex quad a, b, c, d (in order round it).
bool Inside(glm::vec2 p, const std::array<glm::vec2, 4>& quad) {
    // The cross product tells on which side of an edge the point lies, and inside it is the same
    // side for all four, whichever way round they run. For a square from -1 to 1, the point (2, 0)
    // gives +1 at the bottom edge and -1 at the right edge, so it is outside.
    int sign = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const glm::vec2 e = quad[(i + 1) % quad.size()] - quad[i];
        const glm::vec2 q = p - quad[i];
        const int s = e.x * q.y - e.y * q.x > 0.0f ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    return true;
}

TEST_F(CheckoutScreenPlacementTest, TheRegisterScreenHidesNoGoodsLaidOnTheCounter) {
    // Two full layers of goods.
    Serve(std::vector<float>(18, 1.0f), PaymentType::Cash);
    game.RunFor(3.0f);
    // An item not yet laid down would escape the check, so all 18 must be there first.
    ASSERT_EQ(Counter().Products().size(), 18u);
    WorkCounter();
    const Camera& view = *Camera::Main(game.GetScene());
    const glm::vec2 window = game.Input().ScreenSize();
    const GameObject& screen = Counter().Screen()->Object();
    const Transform& t = screen.GetTransform();
    const glm::vec3 size = screen.GetComponent<MeshRenderer>()->Size();
    std::array<glm::vec2, 4> quad{};
    float nearest = 1e9f;
    // The corners go round the screen in order, as Inside requires; a crossed order would give a
    // bow-tie instead of a quad.
    const glm::vec2 corners[4] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 at = t.Position() + t.Right() * (0.5f * size.x * corners[i].x) +
                             t.Up() * (0.5f * size.y * corners[i].y);
        const auto p = view.WorldToScreenPoint(at, window);
        ASSERT_TRUE(p.has_value());
        quad[i] = p->pixel;
        // The closest corner stands for the whole screen's depth, so an item level with a farther
        // part of a tilted screen already counts as behind it.
        nearest = std::min(nearest, p->depth);
    }
    // Each item is judged by its position alone, not by its full extent.
    for (const Product* item : Counter().Products()) {
        const auto p = view.WorldToScreenPoint(item->GetTransform().Position(), window);
        ASSERT_TRUE(p.has_value());
        EXPECT_FALSE(p->depth > nearest && Inside(p->pixel, quad))
            << "an item at pixel " << p->pixel.x << ", " << p->pixel.y << " lies behind the register screen";
    }
    // Scanned goods slide to the far end and stay in sight too.
    ScanAll();
    // The slide takes time, so the goods are given a second to arrive. The quad and depth from
    // above are used again, which holds as long as neither the camera nor the register screen
    // moves meanwhile.
    game.RunFor(1.0f);
    for (const Product* item : Counter().Products()) {
        const auto p = view.WorldToScreenPoint(item->GetTransform().Position(), window);
        ASSERT_TRUE(p.has_value());
        EXPECT_FALSE(p->depth > nearest && Inside(p->pixel, quad))
            << "a scanned item at pixel " << p->pixel.x << ", " << p->pixel.y
            << " lies behind the register screen";
    }
}

} // namespace
} // namespace qm
