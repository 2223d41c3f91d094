#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"

namespace qm {

// Tells the player, once the screens listen, what had to be recovered while the save was opened,
// and afterwards every save that failed during play.
class StartupNotice : public Component {
protected:
    void Start() override;

private:
    Subscription saveFailed_;
};

} // namespace qm
