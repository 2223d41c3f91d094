#pragma once

#include "platform/SceneInstance.hpp"

namespace qm {

// How many customers are inside the store now, kept by whatever brings them in and sees them
// out. A counter in service asks it before it lets itself be lifted.
class IStoreHeadCount : public SceneInstance<IStoreHeadCount> {
public:
    virtual int CustomersInStore() const = 0;

protected:
    IStoreHeadCount() = default;
    ~IStoreHeadCount() = default;
};

} // namespace qm
