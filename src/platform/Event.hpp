#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qm {

// Unsubscribes on destruction. A listener keeps its tokens as members, so a destroyed
// listener is never called. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> owner, void (*cancel)(void*, std::uint64_t), std::uint64_t id)
        : owner_(std::move(owner)), cancel_(cancel), id_(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            owner_ = std::move(other.owner_);
            cancel_ = other.cancel_;
            id_ = other.id_;
            other.cancel_ = nullptr;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_ != nullptr) {
            if (auto owner = owner_.lock()) {
                cancel_(owner.get(), id_);
            }
        }
        cancel_ = nullptr;
        owner_.reset();
    }
    bool Active() const { return cancel_ != nullptr && !owner_.expired(); }

private:
    std::weak_ptr<void> owner_;
    void (*cancel_)(void*, std::uint64_t) = nullptr;
    std::uint64_t id_ = 0;
};

// A multicast event. Handlers run in subscription order. A handler added during a dispatch
// first runs on the next raise; a handler removed during a dispatch is not called afterwards,
// even within the same dispatch.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++state_->nextId;
        state_->slots.push_back(Slot{id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(std::static_pointer_cast<void>(state_), &Event::Cancel, id);
    }

    void Raise(Args... args) const {
        // Keep the state alive even if the event's owner dies inside a handler.
        std::shared_ptr<State> state = state_;
        const std::size_t count = state->slots.size();
        ++state->dispatchDepth;
        for (std::size_t i = 0; i < count && i < state->slots.size(); ++i) {
            std::shared_ptr<Handler> handler = state->slots[i].handler;
            if (handler) {
                (*handler)(args...);
            }
        }
        if (--state->dispatchDepth == 0 && state->hasHoles) {
            Compact(*state);
        }
    }

    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (const Slot& s : state_->slots) {
            n += s.handler ? 1 : 0;
        }
        return n;
    }

private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<Handler> handler; // null once unsubscribed
    };
    struct State {
        std::vector<Slot> slots;
        std::uint64_t nextId = 0;
        int dispatchDepth = 0;
        bool hasHoles = false;
    };

    static void Compact(State& state) {
        std::erase_if(state.slots, [](const Slot& s) { return !s.handler; });
        state.hasHoles = false;
    }

    static void Cancel(void* raw, std::uint64_t id) {
        auto& state = *static_cast<State*>(raw);
        for (Slot& s : state.slots) {
            if (s.id == id) {
                s.handler.reset();
                state.hasHoles = true;
                break;
            }
        }
        if (state.dispatchDepth == 0 && state.hasHoles) {
            Compact(state);
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace qm
