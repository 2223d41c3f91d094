#include "platform/Scheduler.hpp"

#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <utility>

// How the scheduler stays safe while user callbacks run inside it:
// - Items live on the heap in creation order, so a reference to one survives the vector growing
//   when a callback starts a new item. Advance walks only the items that existed when it began:
//   an item made during Advance first moves in the next Advance.
// - Cancelling marks an item dead and drops it from the id map at once (IsRunning turns false and
//   it never runs again); its callbacks are released at once unless one of them is executing, in
//   which case that happens as soon as it returns. Dead items leave the vector only when no loop
//   over the items and no callback is on the stack.
// - Within one Advance items move in creation order, so calls falling due in the same frame run
//   in the order they were made. A pass that ends mid-frame drops the rest of the frame's time;
//   the next loop pass starts on the next Advance. Time left over from a delay does flow into the
//   first pass.
// - Advance called from inside a callback is ignored: the frame already being advanced covers it.
// - Live items with a target are also listed by target, in creation order, so that cancelling
//   one object's tweens (every object returned to the pool) visits only those.

namespace qm {
namespace {

constexpr std::size_t kExpectedItems = 2048;

template <typename T>
T Mix(const T& from, const T& to, float e) {
    // This form gives exactly `to` at e = 1, so a finished tween lands on its target.
    return from * (1.0f - e) + to * e;
}

glm::quat Mix(const glm::quat& from, const glm::quat& to, float e) {
    if (e == 0.0f) {
        return from;
    }
    if (e == 1.0f) {
        return to;
    }
    return glm::slerp(from, to, e);
}

template <typename T>
std::function<void(float)> Between(T from, T to, std::function<void(T)> apply) {
    if (!apply) {
        return {};
    }
    return [from, to, apply = std::move(apply)](float e) { apply(Mix(from, to, e)); };
}

// The start value is read on the first step, which is the moment the tween begins.
template <typename T, typename Get, typename Set>
std::function<void(float)> FromCurrent(Get get, Set set, T to) {
    return [get = std::move(get), set = std::move(set), to, from = T{}, begun = false](float e) mutable {
        if (!begun) {
            from = get();
            begun = true;
        }
        set(Mix(from, to, e));
    };
}

struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

} // namespace

struct Scheduler::Item {
    enum class Loop { Once, PingPong, Repeat };

    TweenId id = kNoTween;
    // Creation order, never reused.
    std::uint64_t serial = 0;
    const void* target = nullptr;
    bool realTime = false;
    bool alive = true;
    bool begun = false;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Once;
    int passes = 1; // -1: forever
    int pass = 0;
    float delay = 0.0f;
    float duration = 0.0f;
    double waited = 0.0;
    double elapsed = 0.0;
    std::function<void(float)> apply;
    std::function<void(float)> step;
    // A delayed call keeps its function here: it is a tween of no length and no value.
    std::function<void()> complete;

    void Release() {
        apply = nullptr;
        step = nullptr;
        complete = nullptr;
    }

    void SetLoops(Loop mode, int loops) {
        loop = mode;
        passes = loops < 0 ? -1 : std::max(loops, 1);
    }
};

struct Scheduler::Impl {
    std::vector<std::unique_ptr<Item>> items; // creation order, dead ones until compacted
    std::unordered_map<TweenId, Item*> byId;  // live items only
    // Live items by target, each list in creation order.
    std::unordered_map<const void*, std::vector<Item*>> byTarget;
    TweenId lastId = 0;
    std::uint64_t nextSerial = 0;
    int depth = 0;           // loops over items and callbacks on the stack
    Item* current = nullptr; // the item whose apply or step is executing
    std::size_t dead = 0;

    Impl() {
        items.reserve(kExpectedItems);
        byId.reserve(kExpectedItems);
    }

    static std::unique_ptr<Item> NewTween(float duration, std::function<void(float)> apply,
                                          const void* target) {
        auto item = std::make_unique<Item>();
        item->duration = std::max(duration, 0.0f);
        item->apply = std::move(apply);
        item->target = target;
        return item;
    }

    TweenId NextId() {
        // Wrapping takes billions of items; even then a live id is never handed out twice.
        do {
            lastId = lastId == INT_MAX ? 1 : lastId + 1;
        } while (byId.count(lastId) != 0);
        return lastId;
    }

    TweenId Add(std::unique_ptr<Item> item) {
        Item& ref = *item;
        ref.id = NextId();
        ref.serial = nextSerial++;
        items.push_back(std::move(item));
        byId.emplace(ref.id, &ref);
        List(ref);
        return ref.id;
    }

    static bool Earlier(const Item* item, std::uint64_t serial) { return item->serial < serial; }

    void List(Item& item) {
        if (item.target == nullptr) {
            return;
        }
        std::vector<Item*>& list = byTarget[item.target];
        list.insert(std::lower_bound(list.begin(), list.end(), item.serial, Earlier), &item);
    }

    void Unlist(const Item& item) {
        if (item.target == nullptr) {
            return;
        }
        const auto found = byTarget.find(item.target);
        if (found == byTarget.end()) {
            return;
        }
        std::vector<Item*>& list = found->second;
        const auto at = std::lower_bound(list.begin(), list.end(), item.serial, Earlier);
        if (at != list.end() && *at == &item) {
            list.erase(at);
        }
        if (list.empty()) {
            byTarget.erase(found);
        }
    }

    void Retarget(Item& item, const void* target) {
        Unlist(item);
        item.target = target;
        List(item);
    }

    // The earliest live item aimed at one of the targets, made at or after `from` and before
    // `until`.
    Item* FirstAimedAt(const void* const* targets, std::size_t count, std::uint64_t from,
                       std::uint64_t until) const {
        Item* first = nullptr;
        for (std::size_t k = 0; k < count; ++k) {
            if (targets[k] == nullptr) {
                continue;
            }
            const auto found = byTarget.find(targets[k]);
            if (found == byTarget.end()) {
                continue;
            }
            const std::vector<Item*>& list = found->second;
            const auto at = std::lower_bound(list.begin(), list.end(), from, Earlier);
            if (at != list.end() && (*at)->serial < until &&
                (first == nullptr || (*at)->serial < first->serial)) {
                first = *at;
            }
        }
        return first;
    }

    Item* Find(TweenId id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }

    void Kill(Item& item) {
        item.alive = false;
        byId.erase(item.id);
        Unlist(item);
        ++dead;
        if (&item != current) {
            item.Release();
        }
    }

    void Cancel(Item& item, bool runCompletion) {
        std::function<void()> done;
        if (runCompletion) {
            done = std::move(item.complete);
        }
        // Dead before the completion runs: it sees IsRunning false and cannot end the item twice.
        Kill(item);
        if (done) {
            DepthGuard guard(depth);
            done();
        }
    }

    // Runs one of the item's own callbacks; false when the callback ended the item.
    template <typename Fn>
    bool Call(Item& item, Fn&& fn) {
        current = &item;
        struct Reset {
            Item*& current;
            ~Reset() { current = nullptr; }
        } reset{current};
        fn();
        if (!item.alive) {
            item.Release();
            return false;
        }
        return true;
    }

    void EndPass(Item& item) {
        ++item.pass;
        if (item.passes >= 0 && item.pass >= item.passes) {
            Cancel(item, true);
            return;
        }
        item.elapsed = 0.0;
    }

    void Run(Item& item, double dt) {
        if (!item.begun) {
            item.waited += dt;
            if (item.waited < item.delay) {
                return;
            }
            item.begun = true;
            dt = item.waited - item.delay;
        }
        item.elapsed += dt;
        const bool passDone = item.elapsed >= item.duration;
        const float t = passDone ? 1.0f : static_cast<float>(item.elapsed / item.duration);
        const bool backward = item.loop == Item::Loop::PingPong && item.pass % 2 == 1;
        const float eased = Evaluate(item.ease, backward ? 1.0f - t : t);
        if (item.apply && !Call(item, [&] { item.apply(eased); })) {
            return;
        }
        if (item.step && !Call(item, [&] { item.step(eased); })) {
            return;
        }
        if (passDone) {
            EndPass(item);
        }
    }

    void Advance(float gameDelta, float realDelta) {
        if (depth > 0) {
            return;
        }
        {
            DepthGuard guard(depth);
            const double game = std::max(gameDelta, 0.0f);
            const double real = std::max(realDelta, 0.0f);
            const std::size_t count = items.size();
            for (std::size_t i = 0; i < count; ++i) {
                Item& item = *items[i];
                if (item.alive) {
                    Run(item, item.realTime ? real : game);
                }
            }
        }
        Compact();
    }

    template <typename Pred>
    void CancelWhere(Pred&& pred, bool runCompletion) {
        {
            DepthGuard guard(depth);
            // Items made by the completions run here are not part of this cancel.
            const std::size_t count = items.size();
            for (std::size_t i = 0; i < count; ++i) {
                Item& item = *items[i];
                if (item.alive && pred(item)) {
                    Cancel(item, runCompletion);
                }
            }
        }
        Compact();
    }

    // As a walk over the items in creation order would meet them: completions run here may end
    // or aim other items, and those they make are not part of this cancel.
    void CancelAimedAt(const void* const* targets, std::size_t count, bool runCompletion) {
        {
            DepthGuard guard(depth);
            const std::uint64_t until = nextSerial;
            std::uint64_t from = 0;
            while (Item* item = FirstAimedAt(targets, count, from, until)) {
                from = item->serial + 1;
                Cancel(*item, runCompletion);
            }
        }
        Compact();
    }

    void Compact() {
        if (dead == 0 || depth > 0) {
            return;
        }
        std::erase_if(items, [](const std::unique_ptr<Item>& item) { return !item->alive; });
        dead = 0;
    }
};

// --- TweenRef ---------------------------------------------------------------------------------

TweenRef& TweenRef::SetEase(Ease ease) {
    if (auto* item = scheduler_->Find(id_)) {
        item->ease = ease;
    }
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    if (auto* item = scheduler_->Find(id_)) {
        item->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

TweenRef& TweenRef::SetRealTime(bool realTime) {
    if (auto* item = scheduler_->Find(id_)) {
        item->realTime = realTime;
    }
    return *this;
}

TweenRef& TweenRef::SetTarget(const void* target) {
    if (auto* item = scheduler_->Find(id_)) {
        scheduler_->Retarget(*item, target);
    }
    return *this;
}

TweenRef& TweenRef::SetPingPong(int loops) {
    if (auto* item = scheduler_->Find(id_)) {
        item->SetLoops(Scheduler::Item::Loop::PingPong, loops);
    }
    return *this;
}

TweenRef& TweenRef::SetRepeat(int loops) {
    if (auto* item = scheduler_->Find(id_)) {
        item->SetLoops(Scheduler::Item::Loop::Repeat, loops);
    }
    return *this;
}

TweenRef& TweenRef::OnStep(std::function<void(float)> step) {
    if (auto* item = scheduler_->Find(id_)) {
        item->step = std::move(step);
    }
    return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> done) {
    if (auto* item = scheduler_->Find(id_)) {
        item->complete = std::move(done);
    }
    return *this;
}

// --- Scheduler --------------------------------------------------------------------------------

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

Scheduler::Item* Scheduler::Find(TweenId id) {
    return impl_->Find(id);
}

TweenId Scheduler::Add(std::unique_ptr<Item> item) {
    return impl_->Add(std::move(item));
}

void Scheduler::Retarget(Item& item, const void* target) {
    impl_->Retarget(item, target);
}

TweenId Scheduler::DelayedCall(float seconds, std::function<void()> fn, const void* target, bool realTime) {
    auto item = std::make_unique<Item>();
    item->delay = std::max(seconds, 0.0f);
    item->complete = std::move(fn);
    item->target = target;
    item->realTime = realTime;
    return Add(std::move(item));
}

TweenRef Scheduler::Value(float from, float to, float duration, std::function<void(float)> apply) {
    return {this, Add(Impl::NewTween(duration, Between(from, to, std::move(apply)), nullptr))};
}

TweenRef Scheduler::Value(glm::vec3 from, glm::vec3 to, float duration,
                          std::function<void(glm::vec3)> apply) {
    return {this, Add(Impl::NewTween(duration, Between(from, to, std::move(apply)), nullptr))};
}

TweenRef Scheduler::Color(glm::vec4 from, glm::vec4 to, float duration,
                          std::function<void(glm::vec4)> apply) {
    return {this, Add(Impl::NewTween(duration, Between(from, to, std::move(apply)), nullptr))};
}

TweenRef Scheduler::Alpha(std::function<float()> get, std::function<void(float)> set, float to,
                          float duration) {
    std::function<void(float)> apply;
    if (get && set) {
        apply = FromCurrent(std::move(get), std::move(set), to);
    }
    return {this, Add(Impl::NewTween(duration, std::move(apply), nullptr))};
}

TweenRef Scheduler::Move(Transform& t, glm::vec3 to, float duration) {
    auto apply = FromCurrent([&t] { return t.Position(); }, [&t](glm::vec3 p) { t.SetPosition(p); }, to);
    return {this, Add(Impl::NewTween(duration, std::move(apply), &t.Owner()))};
}

TweenRef Scheduler::MoveLocal(Transform& t, glm::vec3 to, float duration) {
    auto apply =
        FromCurrent([&t] { return t.LocalPosition(); }, [&t](glm::vec3 p) { t.SetLocalPosition(p); }, to);
    return {this, Add(Impl::NewTween(duration, std::move(apply), &t.Owner()))};
}

TweenRef Scheduler::MoveLocalY(Transform& t, float to, float duration) {
    auto set = [&t](float y) {
        glm::vec3 p = t.LocalPosition();
        p.y = y;
        t.SetLocalPosition(p);
    };
    auto apply = FromCurrent([&t] { return t.LocalPosition().y; }, set, to);
    return {this, Add(Impl::NewTween(duration, std::move(apply), &t.Owner()))};
}

TweenRef Scheduler::Rotate(Transform& t, glm::quat to, float duration) {
    auto apply = FromCurrent([&t] { return t.Rotation(); }, [&t](glm::quat r) { t.SetRotation(r); }, to);
    return {this, Add(Impl::NewTween(duration, std::move(apply), &t.Owner()))};
}

TweenRef Scheduler::RotateLocal(Transform& t, glm::quat to, float duration) {
    auto apply =
        FromCurrent([&t] { return t.LocalRotation(); }, [&t](glm::quat r) { t.SetLocalRotation(r); }, to);
    return {this, Add(Impl::NewTween(duration, std::move(apply), &t.Owner()))};
}

TweenRef Scheduler::Scale(Transform& t, glm::vec3 to, float duration) {
    auto apply = FromCurrent([&t] { return t.LocalScale(); }, [&t](glm::vec3 s) { t.SetLocalScale(s); }, to);
    return {this, Add(Impl::NewTween(duration, std::move(apply), &t.Owner()))};
}

bool Scheduler::IsRunning(TweenId id) const {
    return impl_->Find(id) != nullptr;
}

void Scheduler::Cancel(TweenId id, bool runCompletion) {
    if (Item* item = impl_->Find(id)) {
        impl_->Cancel(*item, runCompletion);
    }
}

void Scheduler::CancelTarget(const void* target, bool runCompletion) {
    // Untargeted items share the null target; they are not one group to be cancelled together.
    if (target == nullptr) {
        return;
    }
    impl_->CancelAimedAt(&target, 1, runCompletion);
}

void Scheduler::CancelTargets(const std::vector<const void*>& targets, bool runCompletion) {
    impl_->CancelAimedAt(targets.data(), targets.size(), runCompletion);
}

void Scheduler::CancelAll() {
    impl_->CancelWhere([](const Item&) { return true; }, false);
}

void Scheduler::Advance(float gameDelta, float realDelta) {
    impl_->Advance(gameDelta, realDelta);
}

std::size_t Scheduler::LiveCount() const {
    return impl_->byId.size();
}

} // namespace qm
