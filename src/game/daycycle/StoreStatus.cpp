/*
 * Changes the open state before telling listeners, so they read the new value.
 */
#include "game/daycycle/StoreStatus.hpp"

namespace qm {

void StoreStatus::SetIsOpen(bool open) {
    isOpen_ = open;
    OnStatusChanged.Raise();
}

} // namespace qm
