#include "platform/Scene.hpp"

#include "platform/Prefetch.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

Scene::Scene(std::uint64_t seed)
    : random_(std::make_unique<Random>(seed)), looksRandom_(seed ^ 0x5DEECE66DULL), pool_(*this) {}

Scene::~Scene() {
    // Tear down as if every object were destroyed at once: OnDisable/OnDestroy in creation order,
    // while every object still exists, so handlers may safely reach other objects.
    tearingDown_ = true;
    scheduler_.CancelAll();
    for (Component* c : components_) {
        if (c != nullptr && c->awoken_ && !c->destroyed_ && c->enabled_ && c->object_->ActiveInHierarchy()) {
            c->OnDisable();
        }
    }
    for (Component* c : components_) {
        if (c != nullptr && c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    // Children before parents, so no transform is left pointing at a freed one.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        (*it)->GetTransform().SetParent(nullptr, false);
    }
    objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, nextId_++, std::move(name));
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    byId_[ref.Id()] = &ref;
    if (parent != nullptr) {
        ref.GetTransform().SetParent(parent, false);
    }
    return ref;
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (object->Name() == name && !object->PendingDestroy()) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* Scene::FindById(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->PendingDestroy() ? nullptr : it->second;
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    if ((component.unusedPhases_ & Component::kFixedPhase) == 0) {
        fixedUpdaters_.push_back(&component);
    }
    if ((component.unusedPhases_ & Component::kUpdatePhase) == 0) {
        updaters_.push_back(&component);
    }
    if ((component.unusedPhases_ & Component::kLatePhase) == 0) {
        lateUpdaters_.push_back(&component);
    }
}

void Scene::Awaken(Component& component) {
    component.awoken_ = true;
    component.Awake();
    if (component.destroyed_ || !component.object_->ActiveInHierarchy()) {
        return;
    }
    if (component.enabled_) {
        component.OnEnable();
    }
    if (!component.startQueued_) {
        component.startQueued_ = true;
        pendingStart_.push_back(&component);
    }
}

void Scene::EnableChanged(Component& component, bool enabled) {
    if (enabled) {
        component.OnEnable();
        // One whose Start was passed over while it was off starts before its first Update.
        if (!component.started_ && !component.startQueued_ && !component.destroyed_) {
            component.startQueued_ = true;
            pendingStart_.push_back(&component);
        }
    } else {
        component.OnDisable();
    }
}

void Scene::BeginPlay() {
    playing_ = true;
    RunPendingStarts();
}

void Scene::RunPendingStarts() {
    // Start may create objects whose own Start joins this same pass, in creation order.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c == nullptr || c->destroyed_ || c->started_) {
            continue;
        }
        if (!c->IsActiveAndEnabled()) {
            c->startQueued_ = false; // starts when it is next enabled and the scene ticks
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

template <typename Fn>
void Scene::ForEachLive(Fn&& fn) {
    // Components added during the pass wait for the next frame (they have not started yet).
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->started_ && c->IsActiveAndEnabled()) {
            fn(*c);
        }
    }
}

template <typename Fn>
void Scene::RunPhase(std::vector<Component*>& list, std::uint8_t phase, Fn&& fn) {
    // The same visits as ForEachLive over every component, in the same order: the ones left out
    // would only have run an empty default. Components added during the pass wait for the next
    // frame; the list may grow meanwhile, so it is indexed afresh each time.
    const std::size_t count = list.size();
    bool shed = false;
    for (std::size_t i = 0; i < count; ++i) {
        PrefetchAhead(list, i, [](const Component& next) { return &next.Object(); });
        Component* c = list[i];
        if ((c->unusedPhases_ & phase) != 0) {
            shed = true;
            continue;
        }
        if (c->started_ && c->enabled_ && c->awoken_ && !c->destroyed_ && c->object_->ActiveInHierarchy()) {
            fn(*c);
            shed = shed || (c->unusedPhases_ & phase) != 0;
        }
    }
    if (shed) {
        std::erase_if(list, [phase](const Component* c) { return (c->unusedPhases_ & phase) != 0; });
    }
}

void Scene::RunFixedStep(float dt) {
    RunPhase(fixedUpdaters_, Component::kFixedPhase, [dt](Component& c) { c.FixedUpdate(dt); });
    for (auto& hook : fixedHooks_) {
        hook(dt);
    }
    ++time_.fixedStepCount;
    time_.fixedTime += dt;
}

void Scene::Tick(float realSeconds) {
    if (!playing_) {
        BeginPlay();
    }
    RunPendingStarts();

    const float real = std::clamp(std::isfinite(realSeconds) ? realSeconds : 0.0f, 0.0f, time_.maxRealDelta);
    const float scaled = real * std::max(0.0f, time_.timeScale);
    time_.unscaledDeltaTime = real;
    time_.deltaTime = scaled;
    time_.unscaledTime += real;
    time_.time += scaled;
    ++time_.frameCount;

    accumulator_ += scaled;
    int steps = 0;
    while (accumulator_ >= time_.fixedDeltaTime && steps < time_.maxFixedStepsPerTick) {
        RunFixedStep(time_.fixedDeltaTime);
        accumulator_ -= time_.fixedDeltaTime;
        ++steps;
    }
    if (steps == time_.maxFixedStepsPerTick) {
        // Too far behind: drop the backlog instead of spiralling.
        accumulator_ = std::min(accumulator_, static_cast<double>(time_.fixedDeltaTime));
    }

    RunPhase(updaters_, Component::kUpdatePhase, [scaled](Component& c) { c.Update(scaled); });
    scheduler_.Advance(scaled, real);
    RunPhase(lateUpdaters_, Component::kLatePhase, [scaled](Component& c) { c.LateUpdate(scaled); });
    FlushDestroyed();
}

void Scene::SetFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Scene::Quit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::Destroy(GameObject& object) {
    if (object.pendingDestroy_) {
        return;
    }
    object.pendingDestroy_ = true;
    pendingDestroy_.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) {
        Destroy(child->Owner());
    }
}

void Scene::DestroyNow(GameObject& object) {
    for (auto& c : object.components_) {
        if (c->awoken_ && !c->destroyed_ && c->enabled_ && object.ActiveInHierarchy()) {
            c->OnDisable();
        }
    }
    for (auto& c : object.components_) {
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
        c->destroyed_ = true;
        scheduler_.CancelTarget(c.get());
    }
    scheduler_.CancelTarget(&object);
    scheduler_.CancelTarget(&object.GetTransform());
    pool_.Forget(object);
}

void Scene::ForgetDestroyed() {
    // Once for the whole batch rather than a search per component.
    const auto destroyed = [](const Component* c) { return c->destroyed_; };
    std::erase_if(components_, destroyed);
    std::erase_if(pendingStart_, destroyed);
    std::erase_if(fixedUpdaters_, destroyed);
    std::erase_if(updaters_, destroyed);
    std::erase_if(lateUpdaters_, destroyed);
}

void Scene::FlushDestroyed() {
    if (pendingDestroy_.empty()) {
        return;
    }
    // OnDestroy may destroy more objects; keep going until nothing is pending.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* object : batch) {
            DestroyNow(*object);
        }
        ForgetDestroyed(); // before they are freed
        // Children first, so parents are freed last.
        for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
            GameObject* object = *it;
            object->GetTransform().SetParent(nullptr, false);
            byId_.erase(object->Id());
            std::erase_if(objects_, [object](const auto& o) { return o.get() == object; });
        }
    }
}

} // namespace qm
