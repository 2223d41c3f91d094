#pragma once

#include "app/SdlEventHands.hpp"
#include "app/WalkPilot.hpp"

#include <SDL.h>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <vector>

namespace qm {

class Button;
class Canvas;
class Checkout;
class DisplaySlot;
class GameObject;
class Scene;
class Widget;

// Plays a new store's first day in the real window with nothing but the mouse and the keyboard:
// orders a box at the computer, carries it in from the delivery, opens it and stocks a shelf,
// prices the slot on the price screen, opens the store at the sign, serves a cash customer
// (counting out the change) and a card customer (typing the amount), reads the day summary
// and starts the second day. It looks at the scene and the screens to decide what to press,
// as a player looks at the screen, and acts only by pushing SDL input events.
//
// Each step has a limit in seconds of play (the frames' steps, which slow down with a slow window);
// the first one that runs out ends the run, named.
class FirstDayDriver {
public:
    // Screenshots of the drawer counting out change and of a priced tag go into workDir.
    explicit FirstDayDriver(std::string workDir);

    // Once a frame, before the window reads its events; dt is the frame's step before the time scale.
    void BeforeEvents(const Scene& scene, const Canvas& canvas, glm::vec2 windowSize, float dt);
    // Once a frame, after it is drawn and before it is shown: a screenshot asked for is taken.
    void Drawn(glm::ivec2 drawableSize);

    bool Finished() const { return finished_; }
    bool Passed() const { return finished_ && failure_.empty(); }

private:
    struct Step {
        const char* name;
        float limitSeconds;
        bool (FirstDayDriver::*run)();
    };

    // The steps, each run once a frame until it reports done.
    bool Arrive();
    bool OrderAtComputer();
    bool CarryBox();
    bool OpenBox();
    bool StockShelf();
    bool ThrowBoxAway();
    bool SetPrice();
    bool OpenStore();
    bool WorkCounter();
    bool ServeCash();
    bool ServeCard();
    bool SeeSummary();
    bool StartDayTwo();

    void Advance();
    void Fail(const std::string& why);
    // Where the player stands and looks, for a failure message.
    std::string Whereabouts() const;

    // Multi-frame acts: each is called every frame until it reports done.
    void ForgetAct();
    // The mouse button is down for a press not yet finished.
    bool ButtonInFlight() const;
    bool Wait(float seconds);
    bool Press(const Widget& widget);
    bool PressHeld(const Widget& widget, const std::function<bool()>& done, float limitSeconds);
    // owner tells what the tap is for: a tap left half made for another owner ends first.
    bool TapAt(glm::vec2 pixel, const void* owner);
    bool TapCentre();
    bool Key(SDL_Scancode code);
    bool Route(const std::vector<glm::vec2>& points);
    bool Aim(glm::vec3 target, const std::function<bool()>& aimed);
    bool AimAtObject(const GameObject& wanted, glm::vec3 target);

    // Serving whoever stands at the counter, one act at a time.
    // Serves customers (walking back behind the counter when let go) until served holds.
    bool ServeUntil(const bool& served);
    void Serve();
    bool SpeedUp(const Checkout& counter);
    bool ScanNext(Checkout& counter);
    void BeginPayment(const Checkout& counter);
    void Pay(Checkout& counter);
    const Button* NextCashPress(const Checkout& counter);
    const Button* NextCardPress(const Checkout& counter);
    void Screenshot(const std::string& name);

    DisplaySlot* ShelfSlot() const;
    glm::vec3 SlotFront(const DisplaySlot& slot, glm::vec3& target) const;

    std::string workDir_;
    bool trace_; // QM_FIRST_DAY_TRACE set: where the player is, every two seconds of play
    SdlEventHands hands_;
    WalkPilot pilot_{hands_};
    const Scene* scene_ = nullptr;
    const Canvas* canvas_ = nullptr;
    float dt_ = 0.0f;

    std::vector<Step> steps_;
    std::size_t step_ = 0;
    float stepSeconds_ = 0.0f;
    int phase_ = 0;
    bool finished_ = false;
    std::string failure_;
    std::string blocked_; // what last stood in the way, for the failure message

    // The act under way.
    int actFrames_ = 0;
    const void* actFor_ = nullptr;
    float actSeconds_ = 0.0f;
    bool actDown_ = false;
    std::size_t routeAt_ = 0;
    glm::vec2 lastPixel_{-1.0f};
    int steadyFrames_ = 0;

    // What the day has brought so far.
    int productID_ = -1;
    bool cashServed_ = false;      // paid in cash with change counted out
    bool exactCashServed_ = false; // paid the exact amount in cash
    bool payingCash_ = false;
    bool payingChange_ = false;
    bool returning_ = false;
    int summaryPhase_ = 0;
    bool cardServed_ = false;
    bool changeShot_ = false;
    bool paying_ = false;
    bool speedingUp_ = false;
    bool okPressed_ = false;
    const Button* pressing_ = nullptr;
    const Button* pressed_ = nullptr; // the last press on the drawer or the terminal
    std::string shownBefore_;         // what the screen showed before it
    int idlePresses_ = 0;
    std::set<const void*> scanned_;
    float scanWait_ = 0.0f;
    int servedCount_ = 0;
    std::string pendingShot_;
};

} // namespace qm
