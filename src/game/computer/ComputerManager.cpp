/*
 * Keeps plain pointers to the store's computers without owning them, so a computer has to be
 * removed before it is destroyed.
 */
#include "game/computer/ComputerManager.hpp"

#include "game/computer/Computer.hpp"

#include <algorithm>

namespace qm {

void ComputerManager::AddComputer(Computer& computer) {
    if (std::find(computerList_.begin(), computerList_.end(), &computer) == computerList_.end()) {
        computerList_.push_back(&computer);
    }
}

void ComputerManager::RemoveComputer(Computer& computer) {
    std::erase(computerList_, &computer);
}

Computer* ComputerManager::GetAvailableComputer() const {
    // When the front computer is removed, the next oldest takes its place.
    return computerList_.empty() ? nullptr : computerList_.front();
}

IInteractable* ComputerManager::ShortcutComputer() const {
    return GetAvailableComputer();
}

} // namespace qm
