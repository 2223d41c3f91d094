#include "game/feedback/NotificationController.hpp"

namespace qm {

void NotificationController::DisplayMessage(const std::string& message, const glm::vec4& color) {
    OnDisplayMessage.Raise(OnDisplayMessageEventArgs{message, color});
}

} // namespace qm
