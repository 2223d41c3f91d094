#include "platform/SignalHub.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qm {
namespace {

struct Sold {
    int amount = 0;
};
struct Said {
    std::string text;
};

// Each signal type has its own handlers, run at once in subscription order; a raise from inside a
// handler runs completely before the outer dispatch goes on, exactly as nested direct calls would.
TEST(SignalHubTest, RaiseRunsHandlersOfThatTypeAtOnceInSubscriptionOrder) {
    SignalHub hub;
    std::vector<std::string> calls;
    Subscription first = hub.On<Sold>([&](const Sold& s) {
        calls.push_back("first " + std::to_string(s.amount));
        hub.Raise(Said{"nested"});
        calls.push_back("first done");
    });
    Subscription second = hub.On<Sold>([&](const Sold& s) { calls.push_back("second " + std::to_string(s.amount)); });
    Subscription said = hub.On<Said>([&](const Said& s) { calls.push_back(s.text); });

    hub.Raise(Sold{5});
    EXPECT_EQ(calls, (std::vector<std::string>{"first 5", "nested", "first done", "second 5"}));
    EXPECT_EQ(hub.HandlerCount<Sold>(), 2U);
}

TEST(SignalHubTest, ADroppedTokenStopsItsHandlerAndASignalWithoutHandlersIsHarmless) {
    SignalHub hub;
    hub.Raise(Sold{1}); // nobody listens yet
    int calls = 0;
    {
        Subscription s = hub.On<Sold>([&](const Sold&) { ++calls; });
        hub.Raise(Sold{2});
    }
    hub.Raise(Sold{3});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hub.HandlerCount<Sold>(), 0U);
    EXPECT_EQ(hub.HandlerCount<Said>(), 0U);
}

// A listener that outlives the hub must be able to drop its token safely.
TEST(SignalHubTest, ATokenOutlivingItsHubIsSafe) {
    Subscription token;
    {
        SignalHub hub;
        token = hub.On<Said>([](const Said&) {});
    }
    EXPECT_FALSE(token.Active());
    token.Reset();
}

} // namespace
} // namespace qm
