#pragma once

#include "game/core/IInteractable.hpp"
#include "platform/Component.hpp"
#include "platform/Event.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

struct RaycastHit;

// Base of every interaction unit: one per mode, enabled only while its mode runs.
class Interaction : public Component {
public:
    Interaction() { SetEnabled(false); }

    virtual InteractionType HandledType() const = 0;
    // A value of another class than the unit's own is stored as empty.
    virtual IInteractable* GetInteractionObject() const = 0;
    virtual void SetInteractionObject(IInteractable* object) = 0;
    // Leaves the mode as its own leave control would (the Escape key asks for this); false when
    // the mode has no way out of its own or may not be left at this moment.
    virtual bool TryLeave() { return false; }

    // Writes the enabled flag first, then raises the matching event, so listeners see the new state.
    void SetInteractionEnabled(bool enabled);
    bool InteractionEnabled() const { return Enabled(); }

    Event<Interaction&> OnInteractionStarted;
    Event<Interaction&> OnInteractionEnd;

protected:
    // Everything on the layers along the middle of the view, nearest first, triggers included;
    // none without a main camera or physics (a scene that cannot see).
    std::optional<std::vector<RaycastHit>> GazeHits(float distance, std::uint32_t layers) const;
};

// Convenience for units that hold one concrete class of object.
template <typename T>
class InteractionOf : public Interaction {
public:
    IInteractable* GetInteractionObject() const override { return object_; }
    void SetInteractionObject(IInteractable* object) override {
        T* typed = dynamic_cast<T*>(object);
        object_ = typed;
        if (typed != nullptr) {
            Received(*typed);
        }
    }
    T* Object() const { return object_; }

protected:
    // The unit's own reaction when it receives an object (tutorial step, cue).
    virtual void Received(T& /*object*/) {}
    void ClearObject() { object_ = nullptr; }

private:
    T* object_ = nullptr;
};

} // namespace qm
