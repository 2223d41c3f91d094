#pragma once

#include "platform/Component.hpp"

namespace qm {

// Tells the player, once the screens listen, what had to be recovered while the save was opened.
class StartupNotice : public Component {
protected:
    void Start() override;
};

} // namespace qm
