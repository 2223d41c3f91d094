/*
 * Shows the save's recovery message at start, if there is one, and then turns later save failures
 * into red toasts.
 */
#include "game/scene/StartupNotice.hpp"

#include "game/core/Feedback.hpp"
#include "game/core/MessageColors.hpp"
#include "game/store/SaveController.hpp"

namespace qm {

void StartupNotice::Start() {
    SaveController* saves = SaveController::Instance();
    if (saves == nullptr) {
        return; // nothing was loaded, so there is nothing to tell
    }
    SaveController& save = *saves;
    const std::string& message = save.RecoveryMessage();
    if (!message.empty()) {
        Toast(GetScene(), message, MessageColors::Red);
    }
    // The callback uses this component, so its subscription is kept in a member.
    saveFailed_ = save.OnSaveFailed.Subscribe(
        [this](const std::string& failure) { Toast(GetScene(), failure, MessageColors::Red); });
}

} // namespace qm
