#pragma once

#include "platform/physics/ContactTracker.hpp"

#include <vector>

namespace qm {

class Collider;

// Hands contact events to the ContactListener components of both colliders. A listener may
// switch colliders off while it is being told; events of pairs that ended meanwhile are skipped,
// and colliders that left the world hear nothing more.
class ContactNotifier {
public:
    explicit ContactNotifier(const ContactTracker& tracker) : tracker_(tracker) {}

    void Deliver(const std::vector<ContactTracker::Event>& events) const;

private:
    void Tell(Collider& self, Collider& other, const ContactTracker::Event& event, bool selfFirst) const;
    // Still in the world, and the pair has not ended since the event was made.
    bool StillDue(const Collider& self, const ContactTracker::Event& event) const;

    const ContactTracker& tracker_;
};

} // namespace qm
