#pragma once

#include "platform/Event.hpp"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace qm {

// Typed, synchronous signals for what flows upward or sideways between subsystems. A signal is a
// plain struct; `Raise` runs its handlers at once, in subscription order, on the caller's stack,
// so it stands exactly where a direct call would and every effect, id and random draw keeps its
// order. Nothing is queued or deferred. Subscribing returns a token that unsubscribes when it is
// destroyed, like `Event`.
class SignalHub {
public:
    SignalHub() = default;
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    template <typename S>
    [[nodiscard]] Subscription On(std::function<void(const S&)> handler) {
        return Channel<S>().Subscribe(std::move(handler));
    }

    template <typename S>
    void Raise(const S& signal) const {
        if (const Event<const S&>* event = Find<S>()) {
            event->Raise(signal);
        }
    }

    template <typename S>
    std::size_t HandlerCount() const {
        const Event<const S&>* event = Find<S>();
        return event == nullptr ? 0 : event->HandlerCount();
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename S>
    struct Holder final : HolderBase {
        Event<const S&> event;
    };

    // Null until someone has subscribed to S: a signal nobody listens to costs one lookup.
    template <typename S>
    const Event<const S&>* Find() const {
        auto it = channels_.find(std::type_index(typeid(S)));
        return it == channels_.end() ? nullptr : &static_cast<const Holder<S>&>(*it->second).event;
    }

    template <typename S>
    Event<const S&>& Channel() {
        std::unique_ptr<HolderBase>& slot = channels_[std::type_index(typeid(S))];
        if (!slot) {
            slot = std::make_unique<Holder<S>>();
        }
        return static_cast<Holder<S>&>(*slot).event;
    }

    // Looked up by type only; dispatch order lives inside each channel, so the map's own order
    // never matters.
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> channels_;
};

} // namespace qm
