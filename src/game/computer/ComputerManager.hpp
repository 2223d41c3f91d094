#pragma once

#include "game/player/IComputerShortcut.hpp"
#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

class Computer;

// The computers standing in the store, in the order they came: the overlay's PC button opens
// the first of them without walking to it.
class ComputerManager : public Component, public SceneInstance<ComputerManager>, public IComputerShortcut {
public:
    // The manager itself, not the part of it that answers IComputerShortcut.
    using SceneInstance<ComputerManager>::Instance;

    // A computer already listed is not listed twice.
    void AddComputer(Computer& computer);
    void RemoveComputer(Computer& computer);
    Computer* GetAvailableComputer() const;
    IInteractable* ShortcutComputer() const override;
    const std::vector<Computer*>& ComputerList() const { return computerList_; }

private:
    std::vector<Computer*> computerList_;
};

} // namespace qm
