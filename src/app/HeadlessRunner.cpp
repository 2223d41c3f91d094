/*
 * Plays the store in fixed steps without a window and reports on stdout. RunHeadless loads the
 * content, opens the save folder, builds the scene and ticks it until the asked game time is
 * reached, then quits, saves and prints the outcome. Narrator listens to the game's events and
 * prints lines through Say, whose timestamp also tells Step when the output has been quiet too
 * long. The controllers are reached through their Instance() singletons, so Attach and Summary
 * need a built scene.
 */
#include "app/HeadlessRunner.hpp"

#include "app/GameContent.hpp"
#include "app/StoreHand.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/statistics/DailyStatisticsManager.hpp"
#include "game/statistics/DayInfoUI.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/FileSaveStore.hpp"
#include "platform/Format.hpp"
#include "platform/Scene.hpp"

#include <cstdio>
#include <string>

namespace qm {

namespace {

// Used both as the scene's fixedDeltaTime and as the length of each Tick, so the two stay equal.
constexpr float kStep = 1.0f / 50.0f;
constexpr double kDefaultSeconds = 60.0;

// Reads the controllers without null checks: call it after BuildStoreScene and while the scene
// still exists.
std::string Summary() {
    const MoneyController& money = *MoneyController::Instance();
    const StoreLevelController& level = *StoreLevelController::Instance();
    return "money $" + FormatFixed2(money.Money()) + ", energy " + std::to_string(money.Energy()) +
           ", level " + std::to_string(level.StoreLevel()) + ", day " +
           std::to_string(SaveController::Instance()->Progression.CurrentDay);
}

// Prints what a player would see: toasts, money and experience as they change, the store's sign,
// and a line at every hour of the clock with the day's sales so far. While the clock stands (the
// store is closed) a line now and then says so, so a long run is never silent for long.
class Narrator {
public:
    static constexpr double kQuietSeconds = 30.0;
    static constexpr int kMinutesPerHour = 60;

    explicit Narrator(Scene& scene) : scene_(scene) {}

    // Must follow BuildStoreScene, since the controllers subscribed to here are dereferenced
    // unchecked.
    void Attach() {
        messages_ = NotificationController::Instance()->OnDisplayMessage.Subscribe(
            [this](const NotificationController::OnDisplayMessageEventArgs& e) {
                Say("message: " + e.message);
            });
        money_ = MoneyController::Instance()->OnMoneyUpdated.Subscribe(
            [this](float change) { Say("money " + FormatFixed2(change) + " -> $" + Balance()); });
        level_ = StoreLevelController::Instance()->OnStoreLevelUpdated.Subscribe(
            [this] { Say("store level " + std::to_string(StoreLevelController::Instance()->StoreLevel())); });
        DayNightManager& clock = *DayNightManager::Instance();
        tick_ = clock.OnTick.Subscribe([this, &clock] {
            // The clock is tested in minutes: 540 is a full hour and gives a line, 541 does not.
            // Nothing is said once the day has ended, as the end has its own line.
            if (clock.CurrentTime() % kMinutesPerHour == 0 && !clock.DayEnded()) {
                Say(Progress());
            }
        });
        // One is subtracted to name the day that ended: with CurrentDay() at 4, the title is for
        // day 3.
        dayEnded_ = clock.OnCurrentDayEnded.Subscribe(
            [this] { Say(DayTitle(DailyStatisticsManager::CurrentDay() - 1) + " has ended: " + Sales()); });
        // The last known state is kept so that a status event that leaves the sign as it was
        // prints nothing.
        wasOpen_ = StoreStatus::Instance()->IsOpen();
        status_ = StoreStatus::Instance()->OnStatusChanged.Subscribe([this] {
            const bool open = StoreStatus::Instance()->IsOpen();
            if (open != wasOpen_) {
                wasOpen_ = open;
                Say(open ? "the store is open" : "the store is closed");
            }
        });
        // The quiet time counts from here and not from zero.
        lastSaid_ = scene_.GetTime().time;
    }

    // After each step: the progress line when nothing has been said for a while.
    void Step() {
        // Every line goes through Say, which resets lastSaid_, so this speaks after 30 game
        // seconds without any other line.
        if (scene_.GetTime().time - lastSaid_ >= kQuietSeconds) {
            Say(Progress());
        }
    }

private:
    static std::string Balance() { return FormatFixed2(MoneyController::Instance()->Money()); }
    static std::string DayTitle(int day) { return FormatText(DayInfoUI::kDayText, {day}); }
    static std::string Sales() {
        const DailyStatisticsManager& stats = *DailyStatisticsManager::Instance();
        return std::to_string(stats.TotalCustomers()) + " served today, revenues $" +
               FormatFixed2(stats.TotalRevenues()) + ", money $" + Balance();
    }
    static std::string Progress() {
        const DayNightManager& clock = *DayNightManager::Instance();
        const bool open = StoreStatus::Instance()->IsOpen();
        return clock.GetDisplayTime() + " " + DayTitle(DailyStatisticsManager::CurrentDay()) + ", " +
               (open ? "open" : "closed") + ", " +
               std::to_string(CustomerController::Instance()->CustomerCount()) + " in the store, " + Sales();
    }
    void Say(const std::string& line) {
        lastSaid_ = scene_.GetTime().time;
        std::printf("[%8.2fs] %s\n", lastSaid_, line.c_str());
    }

    Scene& scene_;
    double lastSaid_ = 0.0;
    bool wasOpen_ = false;
    Subscription messages_;
    Subscription money_;
    Subscription level_;
    Subscription tick_;
    Subscription dayEnded_;
    Subscription status_;
};

} // namespace

int RunHeadless(const CommandLine& options) {
    std::optional<GameContent> content = LoadGameContent(ContentDirOf(options));
    if (!content) {
        return 1;
    }
    const std::string saveDir = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
    FileSaveStore store(saveDir);
    // Asked before the scene is built and the run saves, so it tells whether the folder held a
    // store at the start.
    const bool resumed = store.KeyExists(std::string(SaveController::PROGRESSION));

    // Declared after the content and the save store, so it is destroyed before them; the services
    // give the scene pointers to both.
    Scene scene(options.seed);
    scene.GetTime().fixedDeltaTime = kStep;
    // Declared after the scene it refers to, so it is destroyed first. It stays silent until
    // Attach.
    Narrator narrator(scene);
    StoreSceneServices services{&content->catalog, &store};
    services.layout = &content->layout;
    BuildStoreScene(scene, services);
    narrator.Attach();
    if (options.StoreHanded()) {
        scene.CreateObject("StoreHand").AddComponent<StoreHand>(options.benchCustomers.value_or(0));
    }
    if (!store.RecoveryMessage().empty()) {
        std::printf("%s\n", store.RecoveryMessage().c_str());
    }
    std::printf("%s in %s: %s\n", resumed ? "resumed the store" : "opened a new store", saveDir.c_str(),
                Summary().c_str());

    const double seconds = options.seconds.value_or(kDefaultSeconds);
    // The small margin absorbs rounding in the summed time: a clock at 59.9999999 counts as 60 and
    // does not cost another step. At 0.02 a step, 60 seconds take about 3000 ticks.
    while (scene.GetTime().time + 1e-6 < seconds) {
        scene.Tick(kStep);
        narrator.Step();
    }
    scene.Quit();
    // The result is kept until the summary is out, so a failed save still shows how the run ended
    // before the exit code becomes 1.
    const bool saved = SaveController::Instance()->Save();
    std::printf("after %.0f game seconds: %s\n", scene.GetTime().time, Summary().c_str());
    // Present when the options asked for it above; otherwise there is nothing to describe.
    if (const StoreHand* hand = StoreHand::Instance()) {
        std::printf("%s\n", hand->Describe().c_str());
    }
    if (!saved) {
        std::fprintf(stderr, "quillmere: the store could not be saved in %s (the previous save is kept)\n",
                     saveDir.c_str());
        return 1;
    }
    std::printf("saved to %s\n", store.SavePath().c_str());
    return 0;
}

} // namespace qm
