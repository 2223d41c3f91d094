#pragma once

#include "platform/physics/Contact.hpp"

namespace qm {

class Collider;

// Implemented by components that want to hear when the colliders of their object start and stop
// touching others. A component on a body's object also hears about the colliders of its children
// that move with the body. Only components that are enabled on an active object are told.
//
// Solid touches give enter and exit; a trigger taking part gives enter, stay (every physics step)
// and exit to both sides. When a collider leaves the world (disabled, deactivated, destroyed or
// returned to the pool) its partners get their exit at once, with the leaving collider as the
// other; the leaving side is told nothing.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnCollisionEnter(const Contact& /*contact*/) {}
    virtual void OnCollisionExit(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ContactListener() = default;
    ContactListener(const ContactListener&) = default;
    ContactListener& operator=(const ContactListener&) = default;
};

} // namespace qm
