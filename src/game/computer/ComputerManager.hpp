#pragma once

#include "platform/Component.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

class Computer;

// The computers standing in the store, in the order they came: the overlay's PC button opens
// the first of them without walking to it.
class ComputerManager : public Component, public SceneInstance<ComputerManager> {
public:
    // A computer already listed is not listed twice.
    void AddComputer(Computer& computer);
    void RemoveComputer(Computer& computer);
    Computer* GetAvailableComputer() const;
    const std::vector<Computer*>& ComputerList() const { return computerList_; }

private:
    std::vector<Computer*> computerList_;
};

} // namespace qm
