#include "game/player/Interaction.hpp"

namespace qm {

void Interaction::SetInteractionEnabled(bool enabled) {
    SetEnabled(enabled);
    if (enabled) {
        OnInteractionStarted.Raise(*this);
    } else {
        OnInteractionEnd.Raise(*this);
    }
}

} // namespace qm
