#include "game/scene/StartupNotice.hpp"

#include "game/core/MessageColors.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/store/SaveController.hpp"

namespace qm {

void StartupNotice::Start() {
    SaveController& save = *SaveController::Instance();
    const std::string& message = save.RecoveryMessage();
    if (!message.empty()) {
        NotificationController::Instance()->DisplayMessage(message, MessageColors::Red);
    }
    saveFailed_ = save.OnSaveFailed.Subscribe([](const std::string& failure) {
        if (NotificationController* notifications = NotificationController::Instance()) {
            notifications->DisplayMessage(failure, MessageColors::Red);
        }
    });
}

} // namespace qm
