#pragma once

#include <glm/glm.hpp>
#include <string>

namespace qm {

// A one-line coloured message for the player; the notification controller shows it.
struct ToastRequested {
    std::string text;
    glm::vec4 color{1.0f};
};

} // namespace qm
