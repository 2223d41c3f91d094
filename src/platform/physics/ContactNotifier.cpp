/*
 * Passes the tracker's events on to the listeners on both sides of a touch. Deliver takes the
 * events in their given order and tells the first collider before the second; Tell describes the
 * touch from one side and goes through that side's listeners. The tracker is read afresh through
 * StillDue along the way, because a listener's own actions can end a pair whose event still waits
 * in the list.
 */
#include "platform/physics/ContactNotifier.hpp"

#include "platform/GameObject.hpp"
#include "platform/physics/BodyProxy.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ColliderProxy.hpp"
#include "platform/physics/Contact.hpp"
#include "platform/physics/ContactListener.hpp"

namespace qm {
namespace {

// When there is a proxy its answer is final, even if that is no body; a collider without one is
// asked itself.
Rigidbody* BodyOf(const Collider& collider, const ColliderProxy* proxy) {
    if (proxy != nullptr) {
        return proxy->Body() != nullptr ? &proxy->Body()->Owner() : nullptr;
    }
    return collider.AttachedRigidbody();
}

// A Stay of a solid pair would reach no listener; the tracker makes stays for trigger pairs alone.
void Call(ContactListener& listener, const ContactTracker::Event& event, const Contact& contact) {
    using Phase = ContactTracker::Phase;
    Collider& other = *contact.otherCollider;
    if (event.key.trigger) {
        if (event.phase == Phase::Enter) {
            listener.OnTriggerEnter(other);
        } else if (event.phase == Phase::Stay) {
            listener.OnTriggerStay(other);
        } else {
            listener.OnTriggerExit(other);
        }
    } else if (event.phase == Phase::Enter) {
        listener.OnCollisionEnter(contact);
    } else if (event.phase == Phase::Exit) {
        listener.OnCollisionExit(contact);
    }
}

} // namespace

void ContactNotifier::Deliver(const std::vector<ContactTracker::Event>& events) const {
    for (const ContactTracker::Event& event : events) {
        Tell(*event.first, *event.second, event, true);
        Tell(*event.second, *event.first, event, false);
    }
}

void ContactNotifier::Tell(Collider& self, Collider& other, const ContactTracker::Event& event,
                           bool selfFirst) const {
    // StillDue goes first, so that proxy_ is followed only for a collider that is in the world.
    if (!StillDue(self, event) || self.proxy_->Listeners().empty()) {
        return;
    }
    Contact contact;
    contact.thisCollider = &self;
    contact.otherCollider = &other;
    contact.otherObject = &other.Object();
    contact.otherBody = BodyOf(other, other.proxy_);
    contact.point = event.point;
    // The event's normal points at the first collider. With (0, 1, 0) the first is told (0, 1, 0)
    // and the second (0, -1, 0), so both see it pointing towards themselves.
    contact.normal = selfFirst ? event.normal : -event.normal;
    // A copy: a listener may add components, which would move the cached list.
    const std::vector<ColliderProxy::ListenerRef> listeners = self.proxy_->Listeners();
    for (const ColliderProxy::ListenerRef& ref : listeners) {
        // Asked again before each listener, as the one before may have taken this collider out of
        // the world or ended the pair.
        if (!StillDue(self, event)) {
            return;
        }
        if (ref.component->IsActiveAndEnabled()) {
            Call(*ref.listener, event, contact);
        }
    }
}

bool ContactNotifier::StillDue(const Collider& self, const ContactTracker::Event& event) const {
    if (!self.InWorld()) {
        return false;
    }
    // An ended pair is already gone from the tracker when its exit is delivered, so asking Has
    // would swallow the exit.
    return event.phase == ContactTracker::Phase::Exit || tracker_.Has(event.key);
}

} // namespace qm
