#pragma once

namespace qm {

// A piece that keeps boxes inside its body, behind its slots: the dispatcher looks past it for
// the box aimed at.
class IBoxRack {
public:
    virtual ~IBoxRack() = default;
};

} // namespace qm
