#include "app/HeadlessRunner.hpp"

#include "app/GameContent.hpp"
#include "app/StoreHand.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/scene/StoreScene.hpp"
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

constexpr float kStep = 1.0f / 50.0f;
constexpr double kDefaultSeconds = 60.0;

std::string Summary() {
    const MoneyController& money = *MoneyController::Instance();
    const StoreLevelController& level = *StoreLevelController::Instance();
    return "money $" + FormatFixed2(money.Money()) + ", energy " + std::to_string(money.Energy()) +
           ", level " + std::to_string(level.StoreLevel()) + ", day " +
           std::to_string(SaveController::Instance()->Progression.CurrentDay);
}

// Prints what a player would see: toasts, money and experience as they change.
struct Narrator {
    explicit Narrator(Scene& scene) : scene_(scene) {}

    void Attach() {
        messages_ = NotificationController::Instance()->OnDisplayMessage.Subscribe(
            [this](const NotificationController::OnDisplayMessageEventArgs& e) {
                Say("message: " + e.message);
            });
        money_ = MoneyController::Instance()->OnMoneyUpdated.Subscribe(
            [this](float change) { Say("money " + FormatFixed2(change) + " -> $" + Balance()); });
        level_ = StoreLevelController::Instance()->OnStoreLevelUpdated.Subscribe(
            [this] { Say("store level " + std::to_string(StoreLevelController::Instance()->StoreLevel())); });
    }

private:
    static std::string Balance() { return FormatFixed2(MoneyController::Instance()->Money()); }
    void Say(const std::string& line) { std::printf("[%8.2fs] %s\n", scene_.GetTime().time, line.c_str()); }

    Scene& scene_;
    Subscription messages_;
    Subscription money_;
    Subscription level_;
};

} // namespace

int RunHeadless(const CommandLine& options) {
    std::optional<GameContent> content = LoadGameContent(ContentDirOf(options));
    if (!content) {
        return 1;
    }
    const std::string saveDir = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
    FileSaveStore store(saveDir);
    const bool resumed = store.KeyExists(std::string(SaveController::PROGRESSION));

    Scene scene(options.seed);
    scene.GetTime().fixedDeltaTime = kStep;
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
    while (scene.GetTime().time + 1e-6 < seconds) {
        scene.Tick(kStep);
    }
    scene.Quit();
    const bool saved = SaveController::Instance()->Save();
    std::printf("after %.0f game seconds: %s\n", scene.GetTime().time, Summary().c_str());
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
