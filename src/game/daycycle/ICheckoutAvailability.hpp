#pragma once

#include "platform/SceneInstance.hpp"

namespace qm {

// Whether any counter stands ready to serve, kept by whoever keeps the counters. The store is
// opened only when one does.
class ICheckoutAvailability : public SceneInstance<ICheckoutAvailability> {
public:
    virtual bool IsCheckoutAvailable() = 0;

protected:
    ICheckoutAvailability() = default;
    ~ICheckoutAvailability() = default;
};

} // namespace qm
