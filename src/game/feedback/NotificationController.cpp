#include "game/feedback/NotificationController.hpp"
#include "game/core/signals/ToastRequested.hpp"
#include "platform/Scene.hpp"

namespace qm {

void NotificationController::DisplayMessage(const std::string& message, const glm::vec4& color) {
    OnDisplayMessage.Raise(OnDisplayMessageEventArgs{message, color});
}

void NotificationController::Awake() {
    // Toasts from every subsystem arrive as signals, so none of them needs to know this controller.
    toastRequests_ = GetScene().Signals().On<ToastRequested>(
        [this](const ToastRequested& request) { DisplayMessage(request.text, request.color); });
}

} // namespace qm
