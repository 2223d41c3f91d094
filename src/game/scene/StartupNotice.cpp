#include "game/scene/StartupNotice.hpp"

#include "game/feedback/MessageColors.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/store/SaveController.hpp"

namespace qm {

void StartupNotice::Start() {
    const std::string& message = SaveController::Instance()->RecoveryMessage();
    if (!message.empty()) {
        NotificationController::Instance()->DisplayMessage(message, MessageColors::Red);
    }
}

} // namespace qm
