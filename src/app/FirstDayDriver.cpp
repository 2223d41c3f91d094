/*
 * Plays a new store's first day through the window by sending mouse and key events, and checks the
 * result of each step in the game's own objects. BeforeEvents runs once a frame and calls the
 * current entry of steps_, which does a little and returns true when its goal is reached; phase_
 * remembers where it stands in between. The steps are built from acts such as Press, TapCentre,
 * Route and Aim, which also spread over many frames and share one set of counters, so one act runs
 * at a time. Drawn must follow the drawing of a frame, as it saves the screenshot asked for. A
 * step that outlasts its limit ends the run with failure_ set.
 */
#include "app/FirstDayDriver.hpp"

#include "game/boxes/Box.hpp"
#include "game/boxes/BoxManager.hpp"
#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutInteraction.hpp"
#include "game/checkout/CheckoutInteractionUI.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/computer/CartTabUI.hpp"
#include "game/computer/Computer.hpp"
#include "game/computer/ComputerCanvasUI.hpp"
#include "game/computer/ComputerInteraction.hpp"
#include "game/computer/ComputerInteractionUI.hpp"
#include "game/computer/ComputerManager.hpp"
#include "game/computer/ProductPurchaseSingleUI.hpp"
#include "game/computer/StoreTabUI.hpp"
#include "game/core/IInteractable.hpp"
#include "game/customers/Customer.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/SpeedUpTimeController.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/feedback/LoadingUI.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/furniture/TrashBin.hpp"
#include "game/furniture/TrashBinManager.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/PriceTag.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/shelves/Product.hpp"
#include "game/statistics/DaySummaryUI.hpp"
#include "game/stocking/BoxInteraction.hpp"
#include "game/stocking/BoxInteractionUI.hpp"
#include "game/store/ProductSO.hpp"
#include "platform/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollList.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/WorldText.hpp"
#include "render/Screenshot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/geometric.hpp>

namespace qm {

namespace {

// The height SlotFront gives the eye point in front of a slot.
constexpr float kEye = 1.6f;
// A press is held this many frames before the button comes up, so the game sees both.
constexpr int kPressFrames = 2;
// A widget is pressed once it has stood still this many frames (panels slide in).
constexpr int kSteadyFrames = 3;
// The computer boots and its screen saver fades before the portal takes presses.
constexpr float kBootedSeconds =
    ComputerCanvasUI::kBootSeconds + ComputerCanvasUI::kScreenSaverFadeSeconds + 0.3f;
// What a tap is for, when it is no widget: the crosshair's use, or an item scanned on the counter.
constexpr char kCentreTap = 0;
// Just the addresses of these two are used, as the owner TapAt compares, so they must remain two
// separate objects; their values play no part.
constexpr char kScanTap = 0;

// Rows of the portal's product list looked at for something to order.
constexpr int kRowsLooked = 40;

// The same two decimals are used for the keys to type and for the text compared with the screen,
// so 3.5 becomes "3.50" on both sides.
std::string Cents(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
    return text;
}

// Null without a manager or without a counter, which callers have to test.
Checkout* FirstCounter() {
    const CheckoutManager* counters = CheckoutManager::Instance();
    return counters == nullptr || counters->Checkouts().empty() ? nullptr : counters->Checkouts().front();
}

bool Working() {
    const CheckoutInteraction* unit = CheckoutInteraction::Instance();
    return unit != nullptr && unit->InteractionEnabled();
}

Box* HeldBox() {
    const BoxInteraction* unit = BoxInteraction::Instance();
    return unit != nullptr ? unit->HeldBox() : nullptr;
}

IInteractable* LookedAt() {
    const InteractionController* dispatcher = InteractionController::Instance();
    return dispatcher != nullptr ? dispatcher->GetInteractableObject() : nullptr;
}

// Every item of the customer at the counter has landed there.
bool GoodsLaidOut(const Checkout& counter) {
    // ProductCount is what is still to be scanned, while Products holds all the items on the
    // counter. A customer buying three items passes once three lie there, and fails again when the
    // last has been scanned.
    const auto* customer = dynamic_cast<const Customer*>(counter.GetCurrentCustomer());
    return customer != nullptr && counter.ProductCount() > 0 && !counter.Products().empty() &&
           counter.Products().size() == customer->PurchaseList().size();
}

} // namespace

FirstDayDriver::FirstDayDriver(std::string workDir)
    : workDir_(std::move(workDir)), trace_(std::getenv("QM_FIRST_DAY_TRACE") != nullptr) {
    // Each entry has a name, a limit in seconds of play and the method to call every frame. The
    // order matters: ordering sets productID_, which carrying, stocking and pricing look for, and
    // pricing needs the stocked slot.
    steps_ = {
        {"the store is shown", 60.0f, &FirstDayDriver::Arrive},
        {"order stock at the computer", 90.0f, &FirstDayDriver::OrderAtComputer},
        {"carry a delivered box", 90.0f, &FirstDayDriver::CarryBox},
        {"open the box", 20.0f, &FirstDayDriver::OpenBox},
        {"stock a shelf", 90.0f, &FirstDayDriver::StockShelf},
        {"throw the empty box into the bin", 60.0f, &FirstDayDriver::ThrowBoxAway},
        {"set a price at the price screen", 90.0f, &FirstDayDriver::SetPrice},
        {"open the store at the sign", 60.0f, &FirstDayDriver::OpenStore},
        {"work the counter", 60.0f, &FirstDayDriver::WorkCounter},
        {"serve a cash customer, counting out the change", 300.0f, &FirstDayDriver::ServeCash},
        {"serve a card customer, typing the amount", 300.0f, &FirstDayDriver::ServeCard},
        {"see the day summary", 400.0f, &FirstDayDriver::SeeSummary},
        {"start day two", 60.0f, &FirstDayDriver::StartDayTwo},
    };
}

void FirstDayDriver::BeforeEvents(const Scene& scene, const Canvas& canvas, glm::vec2 windowSize, float dt) {
    if (finished_) {
        return;
    }
    // The acts read the scene, the canvas and the frame time from these members, so they are set
    // before the step runs.
    scene_ = &scene;
    canvas_ = &canvas;
    dt_ = dt;
    hands_.SetWindow(SDL_GetWindowID(SDL_GL_GetCurrentWindow()), windowSize);
    hands_.BeginFrame();
    pilot_.See(scene);
    stepSeconds_ += dt;
    const Step& step = steps_[step_];
    // True when this frame crosses a multiple of two seconds. With dt 0.02 and stepSeconds_ at
    // 2.01, the halves round down to 1 now and 0 before, so a line is printed.
    if (trace_ && std::floor(stepSeconds_ / 2.0f) != std::floor((stepSeconds_ - dt) / 2.0f)) {
        std::printf("first day: trace: %s %s; %s; cursor %s\n", step.name, Whereabouts().c_str(),
                    blocked_.c_str(), SdlEventHands::Captured() ? "captured" : "free");
        // Only one screenshot can wait at a time, and a trace picture gives way to one a step has
        // asked for.
        if (pendingShot_.empty()) {
            Screenshot("trace-" + std::to_string(step_ + 1) + ".png");
        }
        std::fflush(stdout);
    }
    // Tested before the limit, so a step that reaches its goal in the very frame its time runs out
    // still counts as done.
    if ((this->*step.run)()) {
        Advance();
        return;
    }
    // blocked_ holds the last reason an act gave for not getting on, which makes the failure
    // readable.
    if (stepSeconds_ > step.limitSeconds) {
        Fail("no progress in " + std::to_string(static_cast<int>(step.limitSeconds)) + " seconds of play" +
             (blocked_.empty() ? std::string() : ": " + blocked_) + " (" + Whereabouts() + ")");
    }
}

std::string FirstDayDriver::Whereabouts() const {
    const glm::vec3 eye = pilot_.Eye();
    IInteractable* looked = LookedAt();
    char text[320];
    // While the driver walks back to the counter, 1000 is added to the phase, so 1002 means phase
    // 2 of the way back. A text longer than the buffer is cut off by snprintf.
    std::snprintf(text, sizeof text,
                  "at phase %d (%d, act %d, steady %d%s) the eye stands at %.2f, %.2f looking %.0f, %.0f; "
                  "the crosshair is on %s",
                  returning_ ? 1000 + phase_ : phase_, summaryPhase_, actFrames_, steadyFrames_,
                  speedingUp_ ? ", speeding up" : "", static_cast<double>(eye.x), static_cast<double>(eye.z),
                  static_cast<double>(pilot_.Yaw()), static_cast<double>(pilot_.Pitch()),
                  looked != nullptr ? looked->InteractableObject().Name().c_str() : "nothing");
    return text;
}

void FirstDayDriver::Advance() {
    std::printf("first day: step %zu done: %s (%.1f s of play)\n", step_ + 1, steps_[step_].name,
                static_cast<double>(stepSeconds_));
    std::fflush(stdout);
    // The next step starts with fresh counters. ForgetAct also lets go of a button the finished
    // step still held, which would otherwise be down during the next one.
    ++step_;
    stepSeconds_ = 0.0f;
    phase_ = 0;
    blocked_.clear();
    ForgetAct();
    // step_ now points past the table. finished_ makes BeforeEvents return early, so the table is
    // not read at that index.
    if (step_ == steps_.size()) {
        pilot_.Stop();
        finished_ = true;
        std::printf("first day: every step done; %d presses changed nothing on the screen\n", idlePresses_);
    }
}

void FirstDayDriver::Fail(const std::string& why) {
    pilot_.Stop();
    // This only notes the name; the picture is written by the next Drawn, which must still be
    // called although the run is finished.
    Screenshot("failed-step.png"); // what the player saw when it gave up
    failure_ = why;
    finished_ = true;
    std::fprintf(stderr, "first day: FAILED at step %zu (%s): %s\n", step_ + 1, steps_[step_].name,
                 why.c_str());
    std::printf("first day: failed at step %zu: %s\n", step_ + 1, steps_[step_].name);
}

void FirstDayDriver::Drawn(glm::ivec2 drawableSize) {
    if (pendingShot_.empty()) {
        return;
    }
    std::string error;
    // Name lookup before :: passes over functions, so this means the Screenshot of the render
    // header and not the method of the same name.
    if (Screenshot::Save(pendingShot_, drawableSize, error)) {
        std::printf("first day: screenshot %s\n", pendingShot_.c_str());
    } else {
        std::fprintf(stderr, "first day: screenshot %s failed: %s\n", pendingShot_.c_str(), error.c_str());
    }
    // Cleared after a failed save as well, so that it is not tried again every frame.
    pendingShot_.clear();
}

void FirstDayDriver::Screenshot(const std::string& name) {
    // A second request before the next Drawn replaces the first.
    pendingShot_ = workDir_ + "/" + name;
}

// ---- acts ----

void FirstDayDriver::ForgetAct() {
    // A step may end in the middle of an act (what it waited for came early): a button still
    // down comes up, and the next step begins its acts afresh.
    if (actDown_ || (actFrames_ > 0 && actFrames_ <= kPressFrames)) {
        // The button is down in two cases: PressHeld has set actDown_, or TapAt stands at frame 1
        // or 2. At frame 3 TapAt has already released it, and another release would be one too
        // many.
        hands_.ButtonUp(lastPixel_);
    }
    actFrames_ = 0;
    actFor_ = nullptr;
    actSeconds_ = 0.0f;
    actDown_ = false;
    routeAt_ = 0;
    steadyFrames_ = 0;
}

// Adds up frame times over successive calls and resets itself when it returns true, so the same
// line can serve again in a retry. In frames of 0.2 s, Wait(0.5f) is true on the third call. It
// shares actSeconds_ with PressHeld.
bool FirstDayDriver::Wait(float seconds) {
    actSeconds_ += dt_;
    if (actSeconds_ < seconds) {
        return false;
    }
    actSeconds_ = 0.0f;
    return true;
}

// One tap takes four calls: the first presses, the second holds, the third releases and the fourth
// returns true. The caller must repeat the call each frame until then. The pixel counts in the
// first call alone, since the release goes to the stored one.
bool FirstDayDriver::TapAt(glm::vec2 pixel, const void* owner) {
    if (actFrames_ > 0 && owner != actFor_) {
        ForgetAct(); // a tap for something else was left half made: it ends before this one
    }
    if (actFrames_ == 0) {
        pilot_.Stop();
        hands_.ButtonDown(pixel);
        lastPixel_ = pixel;
        actFor_ = owner;
    } else if (actFrames_ == kPressFrames) {
        hands_.ButtonUp(lastPixel_);
    } else if (actFrames_ > kPressFrames) {
        actFrames_ = 0;
        return true;
    }
    ++actFrames_;
    return false;
}

bool FirstDayDriver::ButtonInFlight() const {
    return actDown_ || (actFrames_ > 0 && actFrames_ <= kPressFrames);
}

bool FirstDayDriver::TapCentre() {
    return TapAt(hands_.Centre(), &kCentreTap);
}

// Gets the widget ready and then leaves the press to TapAt. While no button is down it checks each
// frame that the widget can be reached, has stopped moving and that the cursor is free; once the
// press has begun, those checks are skipped so that the release is sure to follow.
bool FirstDayDriver::Press(const Widget& widget) {
    if (actFrames_ > 0 && actFor_ != &widget) {
        ForgetAct(); // the press under way was for something else: this one starts afresh
    }
    if (actFrames_ == 0) {
        const std::string why = SdlEventHands::WhyUnreachable(widget, *canvas_);
        const glm::vec2 pixel = SdlEventHands::PixelOf(widget, *canvas_);
        // Counts the frames in which the widget moved less than half a pixel, and any larger
        // movement starts again from 0. A widget first seen far from the last pixel gives 0, 1, 2,
        // 3 and is pressed in its fourth frame if nothing else is in the way.
        steadyFrames_ = glm::length(pixel - lastPixel_) < 0.5f ? steadyFrames_ + 1 : 0;
        lastPixel_ = pixel;
        if (!why.empty()) {
            blocked_ = why;
            return false;
        }
        if (steadyFrames_ < kSteadyFrames) {
            blocked_ = "'" + widget.Name() + "' does not stand still";
            return false;
        }
        // Freeing the cursor may not be finished in this frame, so the press waits and asks again
        // in the next.
        if (!hands_.FreeCursor()) {
            blocked_ = "the cursor is not freed for '" + widget.Name() + "'";
            return false;
        }
        steadyFrames_ = 0;
        blocked_.clear();
    }
    return TapAt(lastPixel_, &widget);
}

// Keeps the button down until done() holds or the time is up, and returns true in both cases, so
// the caller has to check what was achieved. It marks the held button with actDown_ and leaves
// TapAt's frame count alone.
bool FirstDayDriver::PressHeld(const Widget& widget, const std::function<bool()>& done, float limitSeconds) {
    if (!actDown_) {
        const std::string why = SdlEventHands::WhyUnreachable(widget, *canvas_);
        if (!why.empty()) {
            blocked_ = why;
            return false;
        }
        pilot_.Stop();
        if (!hands_.FreeCursor()) {
            return false;
        }
        lastPixel_ = SdlEventHands::PixelOf(widget, *canvas_);
        hands_.ButtonDown(lastPixel_);
        actDown_ = true;
        actSeconds_ = 0.0f;
        return false;
    }
    actSeconds_ += dt_;
    if (!done() && actSeconds_ < limitSeconds) {
        return false;
    }
    hands_.ButtonUp(lastPixel_);
    actDown_ = false;
    actSeconds_ = 0.0f;
    return true;
}

// Follows the same four calls as TapAt, with a key instead of the button and no owner to compare.
bool FirstDayDriver::Key(SDL_Scancode code) {
    if (actFrames_ == 0) {
        hands_.Key(code, true);
    } else if (actFrames_ == kPressFrames) {
        hands_.Key(code, false);
    } else if (actFrames_ > kPressFrames) {
        actFrames_ = 0;
        return true;
    }
    ++actFrames_;
    return false;
}

// Only the index is kept between calls, so a caller may build the list anew each frame as long as
// it means the same way. Points in between count as reached within 0.4, the last within 0.15,
// where the aim depends on the spot. The result is true in the frame after the last point is
// reached.
bool FirstDayDriver::Route(const std::vector<glm::vec2>& points) {
    if (routeAt_ >= points.size()) {
        routeAt_ = 0;
        return true;
    }
    const bool last = routeAt_ + 1 == points.size();
    if (pilot_.WalkTo(points[routeAt_], last ? 0.15f : 0.4f)) {
        ++routeAt_;
    }
    return false;
}

// Succeeds when the view has turned to the target and the game itself agrees on what is under the
// crosshair. While something else is there, it keeps returning false and the caller tries again.
bool FirstDayDriver::Aim(glm::vec3 target, const std::function<bool()>& aimed) {
    if (!pilot_.Face(target, 0.8f)) {
        return false;
    }
    // The game finds what lies under the crosshair in its own frame; a still view shows it.
    if (aimed()) {
        return true;
    }
    blocked_ = "the crosshair is not on what it should be";
    return false;
}

// Compares the addresses of the game objects, so a second object of the same kind does not pass.
bool FirstDayDriver::AimAtObject(const GameObject& wanted, glm::vec3 target) {
    return Aim(target, [&wanted] {
        IInteractable* looked = LookedAt();
        return looked != nullptr && &looked->InteractableObject() == &wanted;
    });
}

// ---- steps ----

bool FirstDayDriver::Arrive() {
    const LoadingUI* loading = scene_->FindComponent<LoadingUI>();
    switch (phase_) {
    case 0:
        // A missing loading screen counts as loaded.
        if (loading == nullptr || !loading->IsLoading()) {
            ++phase_;
        }
        return false;
    case 1:
        // The pattern used in the steps below: an act is called every frame, and phase_ moves on
        // by one in the frame it returns true. The wait outlasts the delay at the start of a new
        // day.
        phase_ += Wait(DayNightManager::kNewDayDelay + 0.5f) ? 1 : 0;
        return false;
    case 2:
        // Esc puts the first-start key card away.
        phase_ += Key(SDL_SCANCODE_ESCAPE) ? 1 : 0;
        return false;
    default:
        return pilot_.Sees();
    }
}

bool FirstDayDriver::OrderAtComputer() {
    const Computer* computer = ComputerManager::Instance()->GetAvailableComputer();
    if (computer == nullptr) {
        blocked_ = "the store has no computer";
        return false;
    }
    const glm::vec3 at = computer->GetTransform().Position();
    switch (phase_) {
    case 0:
        // Comes from the side and then straight up to the computer: standing at x 2, z 3 it is
        // approached over (1.4, 5.6) and then (2, 4.4).
        phase_ += Route({{at.x - 0.6f, at.z + 2.6f}, {at.x, at.z + 1.4f}}) ? 1 : 0;
        return false;
    case 1:
        phase_ += AimAtObject(computer->Object(), at + glm::vec3(0.0f, 0.8f, 0.0f)) ? 1 : 0;
        return false;
    case 2:
        phase_ += TapCentre() ? 1 : 0;
        return false;
    case 3:
        if (ComputerCanvasUI::Instance()->IsPortalShown()) {
            phase_ += Wait(0.3f) ? 1 : 0;
        } else if (stepSeconds_ > 10.0f && !ComputerInteraction::Instance()->InteractionEnabled()) {
            blocked_ = "a tap on the computer did not start it";
        }
        return false;
    case 4: {
        // The first product in view a shelf takes, unlocked, whose add button can be pressed.
        const ScrollList& list = StoreTabUI::Instance()->ProductList();
        // The rows are searched anew each frame, and the first that fits is pressed. If another
        // row becomes the first, its button has a different address and Press starts over for it.
        for (int i = 0; i < kRowsLooked; ++i) {
            const auto* row = dynamic_cast<const ProductPurchaseSingleUI*>(list.RowFor(i));
            if (row == nullptr || row->IsLocked() || row->Product() == nullptr ||
                row->Product()->furnitureType != FurnitureType::Shelf ||
                !SdlEventHands::WhyUnreachable(row->AddButton(), *canvas_).empty()) {
                continue;
            }
            // Kept for the steps that follow. It is set in every frame of the press, so it ends up
            // as the product of the row whose button was really pressed.
            productID_ = row->Product()->ID;
            if (Press(row->AddButton())) {
                std::printf("first day: ordered a box of %s\n", row->Product()->productName.c_str());
                ++phase_;
            }
            return false;
        }
        blocked_ = "no product a shelf takes can be added to the cart";
        return false;
    }
    case 5:
        phase_ += Press(StoreTabUI::Instance()->CartButton()) ? 1 : 0;
        return false;
    case 6:
        phase_ += Press(CartTabUI::Instance()->BuyButton()) ? 1 : 0;
        return false;
    default:
        // The step is done when the computer has let go of the player, whether that came from the
        // purchase or from the leave button.
        if (!ComputerInteraction::Instance()->InteractionEnabled()) {
            return true;
        }
        // The purchase went through but the computer is still up: the leave button puts it away.
        Press(ComputerInteractionUI::Instance()->LeaveButton());
        return false;
    }
}

bool FirstDayDriver::CarryBox() {
    Box* box = nullptr;
    // The first box of the ordered product that still has something in it.
    for (Box* lying : BoxManager::Instance()->GetBoxList()) {
        if (lying->GetBoxData()->productID == productID_ && !lying->IsEmpty()) {
            box = lying;
            break;
        }
    }
    // Stands outside the phases, so the step ends in the frame the box reaches the hands, and it
    // comes before the test for a missing box, which matters only while the hands are empty.
    if (HeldBox() != nullptr) {
        return true;
    }
    if (box == nullptr) {
        blocked_ = "no box of the order was delivered";
        return false;
    }
    const glm::vec3 at = box->GetTransform().Position();
    switch (phase_) {
    case 0:
        phase_ += Route({{5.0f, 7.0f}, {at.x + 1.0f, at.z - 0.3f}}) ? 1 : 0;
        return false;
    case 1:
        phase_ += Wait(0.5f) ? 1 : 0; // the delivered boxes settle
        return false;
    case 2:
        // Any box under the crosshair is accepted here, since boxes delivered together may lie on
        // each other.
        phase_ += Aim(at, [] { return dynamic_cast<Box*>(LookedAt()) != nullptr; }) ? 1 : 0;
        return false;
    case 3:
        phase_ += TapCentre() ? 1 : 0;
        return false;
    default:
        // Half a second without a box in hand leads back to aiming, and phases 2 to 4 repeat until
        // it works or the step's limit is reached.
        if (Wait(0.5f)) {
            phase_ = 2; // the tap took nothing: aim again
        }
        return false;
    }
}

bool FirstDayDriver::OpenBox() {
    const Box* box = HeldBox();
    if (box == nullptr) {
        blocked_ = "the box fell out of the hands";
        return false;
    }
    switch (phase_) {
    case 0:
        // The press and its effect are checked apart: after 0.6 s the box itself is asked whether
        // it is open, and if not, the button is pressed again.
        phase_ += Press(BoxInteractionUI::Instance()->OpenButton()) ? 1 : 0;
        return false;
    default:
        if (!Wait(0.6f)) {
            return false;
        }
        if (box->IsOpen()) {
            return true;
        }
        blocked_ = "a press on the open button left the box shut";
        phase_ = 0;
        return false;
    }
}

DisplaySlot* FirstDayDriver::ShelfSlot() const {
    // The shelf nearest the delivery, at chest height, empty or already holding the product.
    const glm::vec3 delivery{1.2f, 0.0f, 7.6f};
    // Looks for the display nearest to the delivery. The answer is worked out each frame and stays
    // the same as long as the furniture does, so no pointer has to be kept between frames.
    const Display* best = nullptr;
    float nearest = 1e9f;
    for (const Furniture* piece : FurnitureManager::Instance()->DefaultDisplayFurniture()) {
        const Display* display = piece->Object().GetComponent<Display>();
        const float d = glm::distance(piece->GetTransform().Position(), delivery);
        if (display != nullptr && d < nearest) {
            best = display;
            nearest = d;
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    std::vector<DisplaySlot*> slots = best->DisplaySlotArray();
    // Sorts a copy by distance from a height of 1.1: slots at 0.5, 1.0 and 1.6 come out as 1.0,
    // 1.6, 0.5. A stable sort keeps slots of equal height in the display's order, so the choice
    // does not jump between frames.
    std::stable_sort(slots.begin(), slots.end(), [](const DisplaySlot* a, const DisplaySlot* b) {
        return std::abs(a->GetTransform().Position().y - 1.1f) <
               std::abs(b->GetTransform().Position().y - 1.1f);
    });
    for (DisplaySlot* slot : slots) {
        const ProductSO* product = slot->GetProduct();
        // An empty slot chosen for stocking still matches once it holds the product, which is how
        // SetPrice finds the same slot again.
        if (slot->IsEmpty() || (product != nullptr && product->ID == productID_)) {
            return slot;
        }
    }
    return nullptr;
}

// Works out where to look and where to stand. The target lies on the front of the slot, the
// returned eye point 0.8 before it on the customer's side; walking uses only its x and z.
glm::vec3 FirstDayDriver::SlotFront(const DisplaySlot& slot, glm::vec3& target) const {
    const Display& display = *slot.GetDisplay();
    glm::vec3 front = display.PurchasePositionTransform().Position() - display.GetTransform().Position();
    front.y = 0.0f;
    // The direction runs from the display to the place where customers buy, laid flat. If the two
    // lie on top of each other there is nothing to normalize, so it falls back to the z axis.
    front = glm::length(front) > 1e-4f ? glm::normalize(front) : glm::vec3(0.0f, 0.0f, 1.0f);
    const auto* volume = slot.Object().GetComponent<BoxCollider>();
    const glm::vec3 centre =
        slot.GetTransform().TransformPoint(volume != nullptr ? volume->Center() : glm::vec3(0.0f));
    const float depth = volume != nullptr ? volume->Size().z : 0.4f;
    // The point sits 0.01 inside the front face: a depth of 0.4 puts it 0.19 from the centre.
    target = centre + front * (depth * 0.5f - 0.01f);
    glm::vec3 eye = target + front * 0.8f;
    eye.y = kEye;
    return eye;
}

bool FirstDayDriver::StockShelf() {
    // Slot and box are looked up again each frame, and the step reports which of the two is
    // missing.
    DisplaySlot* slot = ShelfSlot();
    Box* box = HeldBox();
    if (slot == nullptr || box == nullptr) {
        blocked_ = slot == nullptr ? "no shelf slot takes the product" : "the box fell out of the hands";
        return false;
    }
    glm::vec3 target;
    const glm::vec3 eye = SlotFront(*slot, target);
    switch (phase_) {
    case 0:
        phase_ += Route({{4.0f, 7.0f}, {eye.x, eye.z}}) ? 1 : 0;
        return false;
    case 1:
        phase_ +=
            Aim(target, [slot] { return BoxInteraction::Instance()->CurrentDisplaySlot() == slot; }) ? 1 : 0;
        return false;
    case 2:
        // The place control is held until the box is empty or the slot full.
        phase_ += PressHeld(
                      BoxInteractionUI::Instance()->PlaceButton(),
                      [box, slot] { return box->IsEmpty() || slot->IsFull(); }, 12.0f)
                      ? 1
                      : 0;
        return false;
    default:
        if (!Wait(0.3f)) {
            return false;
        }
        // PressHeld also returns true after its 12 seconds, so the slot is asked what it holds. If
        // it is still empty, the step goes back to aiming.
        if (slot->GetProductCount() > 0) {
            std::printf("first day: %d on the shelf\n", slot->GetProductCount());
            return true;
        }
        blocked_ = "holding the place control put nothing on the slot";
        phase_ = 1;
        return false;
    }
}

bool FirstDayDriver::ThrowBoxAway() {
    // Empty hands end the step in any phase, so a throw needs no check of its own.
    if (HeldBox() == nullptr) {
        return true;
    }
    const TrashBin* bin = TrashBinManager::Instance()->GetAvailableTrashBin();
    if (bin == nullptr) {
        blocked_ = "the store has no bin";
        return false;
    }
    const glm::vec3 top = bin->GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
    switch (phase_) {
    case 0:
        phase_ += Route({{top.x, top.z - 1.2f}}) ? 1 : 0;
        return false;
    case 1:
        // Asks the box interaction which bin it sees, since that is the one the throw would use.
        phase_ += Aim(top, [bin] { return BoxInteraction::Instance()->CurrentTrashBin() == bin; }) ? 1 : 0;
        return false;
    case 2:
        phase_ += Press(BoxInteractionUI::Instance()->ThrowButton()) ? 1 : 0;
        return false;
    default:
        // If the box is still held two seconds after the press, the step aims and throws again.
        if (Wait(2.0f)) {
            phase_ = 1;
        }
        return false;
    }
}

bool FirstDayDriver::SetPrice() {
    DisplaySlot* slot = ShelfSlot();
    if (slot == nullptr || slot->GetProduct() == nullptr) {
        blocked_ = "the stocked slot is gone";
        return false;
    }
    glm::vec3 target;
    const glm::vec3 eye = SlotFront(*slot, target);
    PriceUI& screen = *scene_->FindComponent<PriceUI>();
    // The price to set is the product's market price, as the text to be typed key by key.
    const std::string typed = Cents(slot->GetProduct()->marketPrice);
    switch (phase_) {
    case 0:
        phase_ += Route({{eye.x, eye.z}}) ? 1 : 0;
        return false;
    case 1:
        phase_ += Aim(target, [slot] { return InteractionController::Instance()->GetDisplaySlot() == slot; })
                      ? 1
                      : 0;
        return false;
    case 2:
        phase_ += Press(scene_->FindComponent<InteractionUI>()->SetPriceButton()) ? 1 : 0;
        return false;
    case 3:
        phase_ += Press(screen.IndicatorButton()) ? 1 : 0;
        return false;
    default:
        break;
    }
    // From phase 4 on, the phase counts keys. For "3.50", phases 4 to 7 press 3, point, 5 and 0;
    // phase 8 presses OK, 9 confirms, 10 waits and takes the picture, and 11 compares the tag. The
    // switch above leaves nothing below 4, so the cast can't wrap.
    const std::size_t key = static_cast<std::size_t>(phase_ - 4);
    if (key < typed.size()) {
        phase_ += Press(screen.KeyButton(typed[key])) ? 1 : 0;
        return false;
    }
    switch (key - typed.size()) {
    case 0:
        phase_ += Press(screen.OkButton()) ? 1 : 0;
        return false;
    case 1:
        phase_ += Press(screen.ConfirmButton()) ? 1 : 0;
        return false;
    case 2:
        if (Wait(0.5f)) {
            Screenshot("price-tag.png");
            ++phase_;
        }
        return false;
    default: {
        // Reads what the tag in the store says and not what was typed. A different text leaves the
        // step waiting, with the difference as the reason if its time runs out.
        const std::string shown = slot->GetPriceTag()->PriceText().Text();
        if (shown == "$" + typed) {
            std::printf("first day: the tag shows %s\n", shown.c_str());
            return true;
        }
        blocked_ = "the tag shows " + shown + " instead of $" + typed;
        return false;
    }
    }
}

bool FirstDayDriver::OpenStore() {
    StoreStatusSign* sign = DayNightManager::Instance()->GetStoreStatusSign();
    // The goal is the store's state, so the step ends in whatever phase the store is found open.
    if (StoreStatus::Instance()->IsOpen()) {
        return true;
    }
    if (sign == nullptr) {
        blocked_ = "the store has no sign";
        return false;
    }
    const glm::vec3 at = sign->GetTransform().Position();
    switch (phase_) {
    case 0:
        phase_ += Route({{at.x, at.z - 2.0f}, {at.x, at.z - 1.4f}}) ? 1 : 0;
        return false;
    case 1:
        // No aiming is tried while the sign still turns, because && stops at the first false.
        phase_ += !sign->InAnimation() && AimAtObject(sign->Object(), at) ? 1 : 0;
        return false;
    case 2:
        phase_ += TapCentre() ? 1 : 0;
        return false;
    default:
        // A tap takes effect after the sign has turned, so the wait covers the turn and one second
        // more before the next attempt.
        if (Wait(StoreStatusSign::kTurnSeconds + 1.0f)) {
            phase_ = 1;
        }
        return false;
    }
}

bool FirstDayDriver::WorkCounter() {
    const Checkout* counter = FirstCounter();
    // Also used by ServeUntil to get back to the counter, so it returns true at once when the
    // player already works there.
    if (Working()) {
        return true;
    }
    if (counter == nullptr) {
        blocked_ = "the store has no counter";
        return false;
    }
    const glm::vec3 foot = counter->GetTransform().Position();
    switch (phase_) {
    case 0:
        phase_ += Route({{foot.x - 2.0f, foot.z + 1.1f}, {foot.x, foot.z + 1.2f}}) ? 1 : 0;
        return false;
    case 1:
        phase_ += AimAtObject(counter->Object(), foot + glm::vec3(0.0f, 0.8f, 0.0f)) ? 1 : 0;
        return false;
    case 2:
        phase_ += TapCentre() ? 1 : 0;
        return false;
    default:
        // A tap that did not put the player behind the counter within a second is repeated from
        // the aiming on.
        if (Wait(1.0f)) {
            phase_ = 1;
        }
        return false;
    }
}

// ---- the counter ----

bool FirstDayDriver::ScanNext(Checkout& counter) {
    // Finds the next item to tap and leaves its pixel in lastPixel_; a true result asks Serve to
    // tap there. Each time the goods are not complete the wait starts from zero, so it runs from
    // the moment the last item arrived.
    if (!GoodsLaidOut(counter)) {
        scanWait_ = 0.0f;
        return false;
    }
    scanWait_ += dt_;
    if (scanWait_ < Checkout::kProductFlight + 0.2f) {
        return false; // the last one lands and can be tapped
    }
    const Camera* camera = Camera::Main(*scene_);
    const std::vector<Product*>& items = counter.Products();
    // The items are taken in the order of the list, so the number already scanned is the index of
    // the next: five items with two left to scan give index 3.
    const std::size_t scanned = items.size() - static_cast<std::size_t>(counter.ProductCount());
    if (camera == nullptr || scanned >= items.size()) {
        return false;
    }
    const auto point =
        camera->WorldToScreenPoint(items[scanned]->GetTransform().Position(), hands_.WindowSize());
    if (!point) {
        blocked_ = "an item on the counter is out of view";
        return false;
    }
    lastPixel_ = point->pixel;
    return true;
}

// Runs once per payment, as Serve calls it only while paying_ is false. The kind of payment is
// stored because Serve needs it after the sale, when the counter has moved on.
void FirstDayDriver::BeginPayment(const Checkout& counter) {
    payingCash_ = counter.GetPaymentType() == PaymentType::Cash;
    payingChange_ = payingCash_ && counter.ChangeAmount() > 0.0f;
    paying_ = true;
    pressed_ = nullptr;
    okPressed_ = false;
    if (payingCash_) {
        std::printf("first day: a cash customer owes %s and hands over %s; change %s\n",
                    Cents(counter.CustomerTotalAmount()).c_str(), Cents(counter.ReceivedAmount()).c_str(),
                    Cents(counter.ChangeAmount()).c_str());
    } else {
        std::printf("first day: a card customer owes %s\n", Cents(counter.CustomerTotalAmount()).c_str());
    }
}

const Button* FirstDayDriver::NextCashPress(const Checkout& counter) {
    CheckoutInteractionUI& drawer = *scene_->FindComponent<CheckoutInteractionUI>();
    // As the drawer shows them: the change to give and what has been counted out so far.
    const float owed = std::round((counter.ChangeAmount() - counter.GiveAmount()) * 100.0f) / 100.0f;
    // Too much has been counted out, so the drawer is reset and the counting begins again. The
    // rounding above to whole cents matters here: a tiny remainder from float arithmetic would
    // otherwise count as money owed or overpaid.
    if (owed < 0.0f) {
        return &drawer.CashResetButton();
    }
    if (owed > 0.0f) {
        // Takes the first button the drawer offers for the rest. With 3.40 to give and 2.00
        // counted out, it is asked for 1.40; if it offers none, nothing is pressed and Pay asks
        // again.
        const std::vector<Button*> left = drawer.ChangeButtons(owed);
        return left.empty() ? nullptr : left.front();
    }
    if (payingChange_ && !changeShot_) {
        // The change counted out on the drawer, before it is handed over.
        Screenshot("drawer-change.png");
        // Taken once in the whole run. Returning null holds back the OK for this round, so the
        // frame is drawn with the change still on the drawer.
        changeShot_ = true;
        return nullptr;
    }
    return &drawer.CashOKButton();
}

const Button* FirstDayDriver::NextCardPress(const Checkout& counter) {
    CheckoutInteractionUI& drawer = *scene_->FindComponent<CheckoutInteractionUI>();
    const std::string total = Cents(counter.CustomerTotalAmount());
    std::string typed = drawer.TotalAmount();
    // The screen may show a leading $ that the total does not have.
    if (!typed.empty() && typed.front() == '$') {
        typed.erase(0, 1);
    }
    if (typed == total) {
        return &drawer.CardOKButton();
    }
    // For a total of "12.50", a screen showing "12" matches the start and the next key is the
    // point, while "13" does not match and is undone. An equal text has returned above, so a match
    // is shorter than the total and the index stays inside it.
    if (total.compare(0, typed.size(), typed) == 0) {
        return &drawer.KeyButton(total[typed.size()]);
    }
    return &drawer.CardUndoButton();
}

void FirstDayDriver::Pay(Checkout& counter) {
    // A chosen button is pressed to the end over several frames before anything new is decided.
    if (pressing_ != nullptr) {
        if (Press(*pressing_)) {
            const CheckoutInteractionUI& drawer = *scene_->FindComponent<CheckoutInteractionUI>();
            okPressed_ = pressing_ == &drawer.CashOKButton() || pressing_ == &drawer.CardOKButton();
            // OK is left out of the check for presses without effect, because it is not meant to
            // change the amount shown.
            pressed_ = okPressed_ ? nullptr : pressing_;
            pressing_ = nullptr;
        }
        return;
    }
    // A successful payment changes the counter's state, and Serve stops calling this method. Still
    // being here after 1.5 s therefore means the payment was not taken, and the buttons are chosen
    // again from the screen.
    if (okPressed_) {
        // The sale is booked once the screen lets go; a refusal leaves it up to be looked at again.
        if (!Wait(1.5f)) {
            return;
        }
        blocked_ = "the counter refused the payment";
        okPressed_ = false;
    }
    // One press at a time, each chosen by what the screen shows after the last.
    if (!Wait(0.15f)) {
        return;
    }
    // The amount that a press should change: the change counted out for cash, the typed total for
    // a card.
    const std::string shown = payingCash_ ? Cents(counter.GiveAmount())
                                          : scene_->FindComponent<CheckoutInteractionUI>()->TotalAmount();
    if (pressed_ != nullptr && shown == shownBefore_) {
        // Said, not hidden: the press is made again, as a player would, but the count is reported.
        ++idlePresses_;
        std::printf("first day: a press on '%s' changed nothing on the counter's screen (%s)\n",
                    pressed_->Name().c_str(), shown.c_str());
    }
    // May be null, in which case the next round chooses again after the short wait.
    pressing_ = payingCash_ ? NextCashPress(counter) : NextCardPress(counter);
    shownBefore_ = shown;
    pressed_ = nullptr;
}

bool FirstDayDriver::SpeedUp(const Checkout& counter) {
    // Between customers the clock is sped up (after a word from the sponsor), as a player waiting
    // for the evening does; the day is long and the window slow on a busy machine.
    const SpeedUpTimeController* speed = SpeedUpTimeController::Instance();
    if (!speedingUp_) {
        // Starts only at a quiet moment: time runs normally, no button is down, no goods lie on
        // the counter and the speed button can be reached.
        if (speed == nullptr || speed->IsTimeSpedUp() || ButtonInFlight() ||
            counter.CurrentState() != Checkout::State::Waiting || !counter.Products().empty() ||
            !SdlEventHands::WhyUnreachable(speed->SpeedUpTimeButton(), *canvas_).empty()) {
            return false;
        }
        // From here the press is carried through even if the counter changes meanwhile. The true
        // result tells Serve to leave the frame to it, so that no other tap breaks in.
        speedingUp_ = true;
    }
    if (Press(speed->SpeedUpTimeButton())) {
        speedingUp_ = false;
    }
    return true;
}

void FirstDayDriver::Serve() {
    Checkout* counter = FirstCounter();
    if (counter == nullptr) {
        return;
    }
    if (SpeedUp(*counter)) {
        return;
    }
    switch (counter->CurrentState()) {
    case Checkout::State::Waiting:
    case Checkout::State::Scanning:
        // A payment that was under way while the counter is back to waiting or scanning means the
        // sale is complete. Cash with change, exact cash and card are noted apart, so a customer
        // who pays the exact sum does not complete the cash step.
        if (paying_) {
            // The last payment went through.
            paying_ = false;
            pressing_ = nullptr;
            ++servedCount_;
            (payingCash_ ? (payingChange_ ? cashServed_ : exactCashServed_) : cardServed_) = true;
            std::printf("first day: customer %d served\n", servedCount_);
        }
        // Once a tap has begun, ScanNext is skipped, so lastPixel_ stays where the button went
        // down until it comes up.
        if ((actFrames_ > 0 && actFor_ == &kScanTap) || ScanNext(*counter)) {
            TapAt(lastPixel_, &kScanTap);
        }
        return;
    case Checkout::State::Prompt:
        // Everything is scanned: a tap on the customer takes what it holds out.
        TapCentre();
        return;
    case Checkout::State::Payment:
        if (!paying_) {
            BeginPayment(*counter);
        }
        Pay(*counter);
        return;
    }
}

bool FirstDayDriver::ServeCash() {
    return ServeUntil(cashServed_);
}

bool FirstDayDriver::ServeCard() {
    // Customers come in any order, and one paying by card may have been served during the cash
    // step; this step then ends right after its first turn at the counter.
    return ServeUntil(cardServed_);
}

// Taken by reference because Serve may set the flag during this call, and the result should show
// it in the same frame.
bool FirstDayDriver::ServeUntil(const bool& served) {
    if (returning_ || !Working()) {
        // Back behind the counter: a step of the day let go of it.
        if (!returning_) {
            // The phase restarts because WorkCounter counts its own way in phase_. That is also
            // why steps which serve customers can't keep their progress there.
            returning_ = true;
            phase_ = 0;
        }
        if (WorkCounter()) {
            returning_ = false;
        }
        return false;
    }
    Serve();
    return served;
}

bool FirstDayDriver::SeeSummary() {
    DaySummaryUI& summary = *scene_->FindComponent<DaySummaryUI>();
    const DayNightManager& clock = *DayNightManager::Instance();
    Checkout* counter = FirstCounter();
    static constexpr bool never = false;
    // Has a counter of its own, since ServeUntil may reset phase_ on the way back to the counter.
    switch (summaryPhase_) {
    case 0:
        // Leaves the serving only between customers: the day is over, the summary button shows, no
        // goods wait to be scanned and no button is down.
        if (clock.DayEnded() && summary.DaySummaryButton().ActiveInHierarchy() && counter != nullptr &&
            counter->CurrentState() == Checkout::State::Waiting && !GoodsLaidOut(*counter) &&
            !ButtonInFlight()) {
            ++summaryPhase_;
            return false;
        }
        // The flag passed is constant false, so customers are served with no end set until the
        // test above holds.
        ServeUntil(never);
        return false;
    case 1:
        // The leave button is pressed until the counter has let go, as the summary button is
        // wanted next.
        if (!Working()) {
            ++summaryPhase_;
            return false;
        }
        Press(scene_->FindComponent<CheckoutInteractionUI>()->LeaveButton());
        return false;
    case 2:
        summaryPhase_ += Press(summary.DaySummaryButton()) ? 1 : 0;
        return false;
    default:
        if (!Wait(DaySummaryUI::kFadeSeconds + 0.5f)) {
            return false;
        }
        // Asked after the fade, when the summary should be up. If it is not, the press is counted
        // as idle and phase 2 makes it again.
        if (!summary.SummaryShown()) {
            // Said, not hidden: the press is made again, as a player would.
            ++idlePresses_;
            std::printf("first day: a press on '%s' did not open the summary\n",
                        summary.DaySummaryButton().Name().c_str());
            summaryPhase_ = 2;
            return false;
        }
        std::printf("first day: the summary shows %s: customers %s, revenues %s, rent %s, balance %s\n",
                    summary.DayText().Text().c_str(), summary.CustomersText().Text().c_str(),
                    summary.RevenuesText().Text().c_str(), summary.RentText().Text().c_str(),
                    summary.BalanceText().Text().c_str());
        return true;
    }
}

bool FirstDayDriver::StartDayTwo() {
    DaySummaryUI& summary = *scene_->FindComponent<DaySummaryUI>();
    const DayNightManager& clock = *DayNightManager::Instance();
    switch (phase_) {
    case 0:
        phase_ += Press(summary.ContinueButton()) ? 1 : 0;
        return false;
    case 1:
        // This screen may come between the two days, so it is answered here before the new day is
        // looked for.
        if (summary.BankruptShown()) {
            Press(summary.AgreeButton()); // the loan keeps the store going
            return false;
        }
        // Days count from 0, so 1 is the second day. The time must still be the starting time,
        // which shows that the clock was set back for the new morning.
        if (!clock.DayEnded() && clock.CurrentDay() >= 1 &&
            clock.CurrentTime() == DayNightManager::STARTING_TIME) {
            ++phase_;
        } else if (summary.SummaryShown() && Wait(DaySummaryUI::kFadeSeconds + 1.5f)) {
            // Said, not hidden: the press is made again, as a player would.
            ++idlePresses_;
            std::printf("first day: a press on '%s' did not close the summary\n",
                        summary.ContinueButton().Name().c_str());
            phase_ = 0;
        }
        return false;
    default:
        if (!Wait(DayNightManager::kNewDayDelay + 0.5f)) {
            return false;
        }
        // The clock counts minutes: 485 prints as 08:05. The day is printed one higher, as players
        // count it.
        std::printf("first day: day %d begins at %02d:%02d, the store %s\n", clock.CurrentDay() + 1,
                    clock.CurrentTime() / 60, clock.CurrentTime() % 60,
                    StoreStatus::Instance()->IsOpen() ? "open" : "closed");
        return true;
    }
}

} // namespace qm
