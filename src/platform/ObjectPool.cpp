/*
 * Reuses scene objects by template name. Take pops an idle object or instantiates one, places it
 * while it is switched off and then activates it; Give cancels its scheduled work, switches it
 * off, resets its components and puts it back on the idle list. The active flag tells an object in
 * use from an idle one, and a use number per object lets a delayed return recognise that its use
 * is over.
 */
#include "platform/ObjectPool.hpp"

#include "platform/Log.hpp"
#include "platform/Scene.hpp"

namespace qm {

GameObject* ObjectPool::TakeIdle(const std::string& templateName) {
    auto& idle = idle_[templateName];
    while (!idle.empty()) {
        GameObject* object = idle.back();
        idle.pop_back();
        // An object awaiting destruction is dropped from the list and the next one is tried.
        if (!object->PendingDestroy()) {
            return object;
        }
    }
    GameObject* made = scene_.Templates().Instantiate(scene_, templateName);
    if (made == nullptr) {
        LogError("pool: no template named '" + templateName + "'");
        return nullptr;
    }
    // Recorded before any user can change the layer, so that Give can restore it.
    entries_[made].layer = made->Layer();
    // A new object leaves here switched off like an idle one, so both go through the same
    // activation.
    made->SetActive(false);
    return made;
}

GameObject* ObjectPool::Activate(GameObject* object) {
    ++entries_[object].use;
    object->SetActive(true);
    ++live_;
    return object;
}

GameObject* ObjectPool::Take(const std::string& templateName, const glm::vec3& position,
                             const glm::quat& rotation) {
    GameObject* object = TakeIdle(templateName);
    if (object == nullptr) {
        return nullptr;
    }
    // Placed before Activate, so components are enabled with the object already in position.
    object->GetTransform().SetParent(nullptr, false);
    object->GetTransform().SetPositionAndRotation(position, rotation);
    return Activate(object);
}

GameObject* ObjectPool::Take(const std::string& templateName, Transform& parent) {
    GameObject* object = TakeIdle(templateName);
    if (object == nullptr) {
        return nullptr;
    }
    object->GetTransform().SetParent(&parent, false);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return Activate(object);
}

void ObjectPool::Give(GameObject& object) {
    auto entry = entries_.find(&object);
    // The active flag also stops a second Give from listing the object twice and lowering the live
    // count again.
    if (entry == entries_.end() || !object.ActiveSelf() || object.PendingDestroy()) {
        return; // not one of ours, or already back
    }
    // Nothing scheduled for the previous use may act on the next one.
    std::vector<Component*> components;
    // This gathers components from the whole subtree, inactive children included, so work aimed at
    // a child is cancelled too.
    object.GetComponentsInChildren(components);
    std::vector<const void*> targets{&object, &object.GetTransform()};
    for (Component* c : components) {
        targets.insert(targets.end(), {c, &c->Object(), &c->GetTransform()});
    }
    scene_.GetScheduler().CancelTargets(targets);
    // Switched off before the reset, so components are disabled while they still hold the state of
    // this use.
    object.SetActive(false);
    for (Component* c : components) {
        scene_.ResetForPool(*c);
    }
    object.GetTransform().SetParent(nullptr, false);
    // The root's recorded layer goes to every descendant as well.
    object.SetLayerRecursively(entry->second.layer);
    idle_[object.TemplateName()].push_back(&object);
    --live_;
}

void ObjectPool::Give(GameObject& object, float delaySeconds) {
    // The delayed return is not aimed at the object, so cancelling the object's tweens keeps it;
    // it only returns the use it was asked for.
    auto entry = entries_.find(&object);
    if (entry == entries_.end()) {
        return;
    }
    const std::uint64_t id = object.Id();
    const std::uint64_t use = entry->second.use;
    scene_.GetScheduler().DelayedCall(delaySeconds, [this, id, use] {
        GameObject* target = scene_.FindById(id);
        // If the return was asked for during use 3 and the object has since been given back and
        // taken again, its use is 4 and the call does nothing. If it is merely idle, the numbers
        // match but Give ignores it.
        if (target != nullptr && entries_[target].use == use) {
            Give(*target);
        }
    });
}

void ObjectPool::Forget(const GameObject& object) {
    if (entries_.erase(&object) == 0) {
        return;
    }
    for (auto& [name, idle] : idle_) {
        std::erase(idle, &object);
    }
    // An idle object was already subtracted by Give, so only one still in use lowers the count.
    if (object.ActiveSelf()) {
        --live_;
    }
}

std::map<std::string, std::size_t> ObjectPool::Sizes() const {
    std::map<std::string, std::size_t> sizes;
    for (const auto& [object, entry] : entries_) {
        ++sizes[object->TemplateName()];
    }
    return sizes;
}

std::size_t ObjectPool::IdleCount(const std::string& templateName) const {
    auto it = idle_.find(templateName);
    return it == idle_.end() ? 0 : it->second.size();
}

} // namespace qm
