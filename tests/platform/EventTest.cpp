/*
 * Checks the order in which Event calls its handlers and how a Subscription token keeps a handler
 * registered. The handler lives as long as its token: destroying or resetting the token removes
 * it, and moving the token passes it on. Three of the cases change the handlers, or raise again,
 * while a raise is still running.
 */
#include "platform/Event.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheirArguments) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Subscription b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(EventTest, TokenUnsubscribesWhenDestroyedOrReset) {
    Event<> event;
    int calls = 0;
    {
        // Only the raise inside this block may count; the two later ones find no handler, so the
        // total stays 1.
        Subscription s = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    Subscription t = event.Subscribe([&] { ++calls; });
    t.Reset();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, MovedTokenKeepsTheSubscription) {
    Event<> event;
    int calls = 0;
    Subscription outer;
    {
        Subscription inner = event.Subscribe([&] { ++calls; });
        // The moved-from token is destroyed at the end of this block and must not unsubscribe.
        outer = std::move(inner);
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, HandlerRemovingItselfAndALaterOneDuringDispatch) {
    Event<> event;
    std::vector<int> calls;
    // Declared before the handlers so that the first one can capture its own token and the
    // third's. The first raise records 1 and 2, the second only 2.
    Subscription first;
    Subscription second;
    Subscription third;
    first = event.Subscribe([&] {
        calls.push_back(1);
        first.Reset();
        third.Reset();
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    third = event.Subscribe([&] { calls.push_back(3); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(EventTest, HandlerAddedDuringDispatchRunsFromTheNextRaise) {
    Event<> event;
    std::vector<int> calls;
    std::vector<Subscription> added;
    Subscription s = event.Subscribe([&] {
        calls.push_back(1);
        // Without this check the second raise would subscribe yet another handler.
        if (added.empty()) {
            added.push_back(event.Subscribe([&] { calls.push_back(2); }));
        }
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

TEST(EventTest, TokenOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> event;
        s = event.Subscribe([] {});
    }
    // The event went first, so the token must notice that and Reset must have nothing left to do.
    EXPECT_FALSE(s.Active());
    s.Reset();
}

TEST(EventTest, NestedRaiseFromAHandler) {
    Event<int> event;
    std::vector<int> seen;
    Subscription s = event.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) {
            event.Raise(depth + 1);
        }
    });
    event.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

} // namespace
} // namespace qm
