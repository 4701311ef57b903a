/*
 * Checks the order of notification delivery, changes made in the middle of one, owners that die,
 * and the matching of payload values by type. Each Listener appends its letter to one shared
 * string, and Send dispatches, then returns and empties that string, so a result such as "abc"
 * covers a single delivery. A listener's `then` runs inside its handler, which lets a test act on
 * the bus halfway through.
 */
#include <gtest/gtest.h>

#include "game/framework/notifications/NotificationDispatcher.h"

namespace QuorvalDI {
namespace {

constexpr auto Type = NotificationType::KillMessage;

struct INamed {
    virtual ~INamed() = default;
};

struct Listener : Tracked, INamed {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void Hear() {
        heard += name;
        // Emptied before it runs, so a `then` that dispatches again doesn't start itself a second
        // time without end.
        if (then) std::exchange(then, {})();
    }
    NotificationHandler Handler() { return {*this, &Listener::Hear}; }

    std::string& heard;
    char name;
    std::function<void()> then;
};

struct Bus : testing::Test {
    Bus() {
        for (Listener* listener : {&a, b.get(), &c}) bus.subscribe(Type, listener->Handler());
    }

    std::string Send() {
        bus.dispatch(Type, {});
        // Not reached when dispatch throws, so `heard` keeps what was written up to the error.
        return std::exchange(heard, {});
    }

    NotificationDispatcher bus;
    std::string heard;
    Listener a{heard, 'a'}, c{heard, 'c'}, d{heard, 'd'};
    // On the heap so that a test can free it while it is still subscribed.
    std::unique_ptr<Listener> b = std::make_unique<Listener>(heard, 'b');
};

TEST_F(Bus, AnEqualHandlerCountsOnceAndAFreedPlaceIsReused) {
    bus.subscribe(Type, b->Handler());
    EXPECT_EQ(Send(), "abc");
    bus.unsubscribe(Type, b->Handler());
    // The new listener takes b's place in the middle, not the end: "adc".
    bus.subscribe(Type, d.Handler());
    EXPECT_EQ(Send(), "adc");
}

TEST_F(Bus, ChangesDuringADeliveryWaitForTheNext) {
    a.then = [&] {
        bus.subscribe(Type, d.Handler());
        bus.unsubscribe(Type, b->Handler());
    };
    EXPECT_EQ(Send(), "abc");
    // Here d joined while b still held its place, so it comes last.
    EXPECT_EQ(Send(), "acd");
}

TEST_F(Bus, NeverCallsIntoAnOwnerThatWasFreed) {
    a.then = [&] { b.reset(); };
    EXPECT_EQ(Send(), "ac");
}

TEST_F(Bus, AnInnerDeliveryEndsFirstAndAnErrorReachesTheSender) {
    b->then = [&] { bus.dispatch(Type, {}); };
    // The outer delivery writes "ab", the inner one "abc", and then the outer one finishes with
    // "c".
    EXPECT_EQ(Send(), "ababcc");
    b->then = [] { throw std::runtime_error("failed"); };
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(heard, "ab");
}

TEST_F(Bus, HandlersTakeTheValuesByType) {
    bus.subscribe(NotificationType::DamageTarget,
                  {a, [&](Listener& source, const std::string& text, std::optional<int> number) {
                       heard += source.name + text + std::to_string(number.value_or(0));
                   }});
    bus.dispatch(NotificationType::DamageTarget, {c, "x", 5});
    bus.dispatch(NotificationType::DamageTarget, {&d, std::string("y")});
    EXPECT_EQ(heard, "cx5dy0");
    // A float isn't turned into the optional int: a wrong type throws, whereas a missing optional
    // value, as with "y", reads as empty.
    EXPECT_THROW(bus.dispatch(NotificationType::DamageTarget, {c, "x", 1.5f}), std::invalid_argument);
    EXPECT_THROW(bus.dispatch(NotificationType::DamageTarget, {}), std::invalid_argument);
}

TEST_F(Bus, PayloadsHoldObjectsWeaklyAndRecordsByPointer) {
    int record = 7;
    const Payload payload{Ref<INamed>(b.get()), &record, nullptr};
    // Stored as INamed but found as Listener, so the lookup goes by the object's real type.
    EXPECT_EQ(payload.Get<Ref<Listener>>(), b.get());
    EXPECT_EQ(payload.Get<INamed*>(), b.get());
    EXPECT_EQ(payload.Get<const int*>(1), &record);
    EXPECT_EQ(payload.Get<const int*>(2), nullptr);
    b.reset();
    EXPECT_EQ(payload.Get<Listener*>(), nullptr);
}

}  // namespace
}  // namespace QuorvalDI
