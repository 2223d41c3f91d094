#pragma once

#include "platform/GameObject.hpp"
#include "platform/ObjectPool.hpp"
#include "platform/Random.hpp"
#include "platform/Scheduler.hpp"
#include "platform/SignalHub.hpp"
#include "platform/TemplateRegistry.hpp"
#include "platform/Time.hpp"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace qm {

// Owns the scene objects and runs them. A frame (Tick) is: pending Starts, fixed steps from an
// accumulator of game time (capped), Update, the scheduler, LateUpdate, then the deferred
// destructions. Objects created while the scene is being built wake in creation order and all
// start together at BeginPlay, in creation order, before the first frame.
class Scene {
public:
    // Rises whenever an object is switched on or off or changes parent, so an object can keep
    // whether it is active in the hierarchy until then.
    std::uint64_t ActivityGeneration() const { return activityGeneration_; }
    void ActivityChanged() { ++activityGeneration_; }

    explicit Scene(std::uint64_t seed = 1);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Destroyed at the end of the current frame, with its children.
    void Destroy(GameObject& object);
    GameObject* Find(const std::string& name) const;
    GameObject* FindById(std::uint64_t id) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    template <typename T>
    T* FindComponent() const {
        for (const auto& object : objects_) {
            if (T* c = object->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    // The "scene started" barrier: runs Start of everything built so far, in creation order.
    void BeginPlay();
    bool Playing() const { return playing_; }
    void Tick(float realSeconds);

    // Application events from the window or the command line.
    void SetFocus(bool hasFocus);
    void Quit();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Scheduler& GetScheduler() { return scheduler_; }
    // What one subsystem tells the others (a sale, a cue, a toast, a day's moment).
    SignalHub& Signals() { return signals_; }
    ObjectPool& Pool() { return pool_; }
    TemplateRegistry& Templates() { return templates_; }

    // The simulation's generator (replaceable in tests) and a second one for looks only, so
    // that cosmetic draws never change what happens.
    Random& Rand() { return *random_; }
    Random& LooksRand() { return looksRandom_; }
    void SetRandom(std::unique_ptr<Random> random) { random_ = std::move(random); }

    // Shared services (catalog, save store, audio, screen canvas) registered by the program
    // that builds the scene. Not owned.
    template <typename T>
    void SetService(T* service) {
        // Constness is restored by GetService<const T>.
        services_[std::type_index(typeid(T))] = const_cast<void*>(static_cast<const void*>(service));
    }
    template <typename T>
    T* GetService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // A service the scene keeps alive for its own lifetime (outliving every object).
    template <typename T>
    T& AdoptService(std::unique_ptr<T> service) {
        T* raw = service.get();
        owned_.push_back(std::shared_ptr<void>(std::move(service)));
        SetService<T>(raw);
        return *raw;
    }

    // Hooks for engine pieces that run inside a fixed step (physics) or after Update.
    void AddFixedStepHook(std::function<void(float)> hook) { fixedHooks_.push_back(std::move(hook)); }

private:
    friend class GameObject;
    friend class Component;
    friend class ObjectPool;

    void Register(Component& component);
    void Awaken(Component& component);
    void EnableChanged(Component& component, bool enabled);
    void RunPendingStarts();
    void RunFixedStep(float dt);
    template <typename Fn>
    void ForEachLive(Fn&& fn);
    template <typename Fn>
    void RunPhase(std::vector<Component*>& list, std::uint8_t phase, Fn&& fn);
    void ForgetDestroyed();
    void ResetForPool(Component& component) { component.OnPoolReset(); }
    void FlushDestroyed();
    void DestroyNow(GameObject& object);

    // Declared first so it outlives every object whose components subscribe to it.
    SignalHub signals_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::uint64_t, GameObject*> byId_;
    std::vector<Component*> components_; // creation order
    // Per phase, the components in creation order less those known to leave that phase empty,
    // so a stocked store's items (a mesh, a collider, a product each) are not visited per frame.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<std::function<void(float)>> fixedHooks_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<std::shared_ptr<void>> owned_;
    Time time_;
    double accumulator_ = 0.0;
    std::uint64_t activityGeneration_ = 1;
    Scheduler scheduler_;
    TemplateRegistry templates_;
    std::unique_ptr<Random> random_;
    Random looksRandom_;
    ObjectPool pool_;
    std::uint64_t nextId_ = 1;
    bool playing_ = false;
    bool tearingDown_ = false;
};

} // namespace qm
