#pragma once

#include "platform/SceneInstance.hpp"

namespace qm {

class IInteractable;

// The computer the overlay's PC button uses without the player walking to it, kept by whoever
// keeps the computers standing in the store.
class IComputerShortcut : public SceneInstance<IComputerShortcut> {
public:
    // The computer to use at once, or null while none stands.
    virtual IInteractable* ShortcutComputer() const = 0;

protected:
    IComputerShortcut() = default;
    ~IComputerShortcut() = default;
};

} // namespace qm
