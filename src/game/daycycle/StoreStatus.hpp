#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

namespace qm {

// Whether the store is open for customers. Not saved: every game starts with the store closed.
class StoreStatus : public Component, public SceneInstance<StoreStatus> {
public:
    bool IsOpen() const { return isOpen_; }
    // Stores the value, then raises OnStatusChanged, even when the value did not change.
    void SetIsOpen(bool open);

    Event<> OnStatusChanged;

private:
    bool isOpen_ = false;
};

} // namespace qm
