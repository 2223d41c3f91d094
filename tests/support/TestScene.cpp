#include "support/TestScene.hpp"

#include "game/scene/StoreScene.hpp"
#include "support/TestCatalog.hpp"

namespace qm::test {

TestScene::TestScene(Options options) : options_(std::move(options)) {
    if (options_.catalog == nullptr) {
        options_.catalog = &RealCatalog();
    }
    store_ = std::make_unique<MemorySaveStore>(options_.save, options_.recoveryMessage);
    Build();
}

TestScene::~TestScene() {
    toastSubscription_.Reset();
    scene_.reset();
}

void TestScene::Build() {
    scene_ = std::make_unique<Scene>(options_.seed);
    BuildStoreScene(*scene_, StoreSceneServices{options_.catalog, store_.get()});
    toastSubscription_ = NotificationController::Instance()->OnDisplayMessage.Subscribe(
        [this](const NotificationController::OnDisplayMessageEventArgs& e) { toasts_.push_back(e); });
}

void TestScene::RunFor(float seconds) {
    const double end = scene_->GetTime().unscaledTime + seconds;
    while (scene_->GetTime().unscaledTime + 1e-6 < end) {
        scene_->Tick(kFrame);
    }
}

bool TestScene::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    const double end = scene_->GetTime().unscaledTime + limitSeconds;
    while (!done()) {
        if (scene_->GetTime().unscaledTime >= end) {
            return false;
        }
        scene_->Tick(kFrame);
    }
    return true;
}

void TestScene::Restart() {
    scene_->Quit();
    toastSubscription_.Reset();
    scene_.reset();
    store_ = std::make_unique<MemorySaveStore>(store_->Committed());
    toasts_.clear();
    Build();
}

} // namespace qm::test
