#pragma once

namespace qm {

class GameObject;

// Something a trash bin can take: it stops touching the world, sinks in and is gone for good.
class IBinnable {
public:
    virtual ~IBinnable() = default;

    virtual GameObject& BinnedObject() = 0;
    // The store's items that go down with it (a box's contents, a product itself).
    virtual int ItemsBinned() const = 0;
    // Nothing collides with it any more while it sinks in.
    virtual void LeaveWorld() = 0;
    // It has sunk in: back to its pool, its records dropped.
    virtual void Bin() = 0;
};

} // namespace qm
