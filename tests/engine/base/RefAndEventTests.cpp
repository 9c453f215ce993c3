/*
 * Checks that references notice a destroyed object and that events call their receivers in order
 * and cope with changes to the subscriptions. Destruction is a mark here: Kill calls MarkDestroyed
 * while the object itself stays on the stack, so the tests can still look at it afterwards. Event
 * listeners write to a shared log or count their calls, which shows who was reached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace {

struct Thing : engine::Object {
    void Kill() { MarkDestroyed(); }
};

// The two factors keep the methods apart in the log: receiver 1 with value 1 logs 101 through
// OnValue and 1001 through OnValueTwice.
struct Listener {
    std::vector<int>* log;
    int id;
    void OnValue(int v) { log->push_back(id * 100 + v); }
    void OnValueTwice(int v) { log->push_back(id * 1000 + v); }
};

struct ObjectListener : engine::Object {
    int calls = 0;
    void OnValue(int) { ++calls; }
    void Kill() { MarkDestroyed(); }
};

struct SelfRemover {
    engine::Event<int>* event;
    std::vector<int>* log;
    // Changes the subscriptions in the middle of the very Raise that is calling this method.
    void OnValue(int v) {
        log->push_back(v);
        event->Unsubscribe(this, &SelfRemover::OnValue);
    }
};

TEST(Ref, TestsFalseAndThrowsOnceItsObjectIsDestroyed) {
    Thing thing;
    engine::Ref<Thing> ref(thing);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.Get(), &thing);
    thing.Kill();
    EXPECT_FALSE(ref);
    // A reference whose object is destroyed compares equal to an empty one, although it was made
    // from a real object.
    EXPECT_EQ(ref, engine::Ref<Thing>());
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(*ref, engine::DanglingReference);
    EXPECT_THROW(engine::Ref<Thing>()->Kill(), engine::DanglingReference);
}

TEST(Ref, ComparesByObjectAcrossBaseAndDerivedTypes) {
    Thing a, b;
    engine::Ref<Thing> ra(a);
    engine::Ref<engine::Object> rb(a);
    EXPECT_TRUE(ra == rb);
    EXPECT_FALSE(ra == engine::Ref<Thing>(b));
    EXPECT_EQ(rb.As<Thing>().Get(), &a);
}

// Not derived from engine::Object, so a Ref<INamed> has to learn whether its target lives from the
// object it was made from.
struct INamed {
    virtual ~INamed() = default;
    virtual int Number() const = 0;
};

struct NamedThing : Thing, INamed {
    int Number() const override { return 7; }
};

TEST(Ref, ReachesAnObjectThroughAnInterfaceItImplements) {
    NamedThing thing;
    engine::Ref<INamed> named(thing);
    EXPECT_EQ(named->Number(), 7);
    EXPECT_TRUE(named == engine::Ref<Thing>(thing));
    EXPECT_EQ(engine::Ref<engine::Object>(thing).As<INamed>(), named);
    thing.Kill();
    EXPECT_FALSE(named);
    EXPECT_EQ(named, nullptr);
}

TEST(Event, CallsASnapshotInSubscriptionOrder) {
    std::vector<int> log;
    engine::Event<int> event;
    Listener first{&log, 1}, second{&log, 2};
    event.Subscribe(&first, &Listener::OnValue);
    event.Subscribe(&second, &Listener::OnValue);
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205}));
}

TEST(Event, ASubscriberThatRemovesItselfLetsTheRaiseFinishForEveryone) {
    std::vector<int> log;
    engine::Event<int> event;
    SelfRemover remover{&event, &log};
    Listener after{&log, 1};
    event.Subscribe(&remover, &SelfRemover::OnValue);
    event.Subscribe(&after, &Listener::OnValue);
    event.Raise(7);
    event.Raise(8);
    // The first raise still reaches the second listener, giving 7 and 107; the next one finds the
    // remover gone and logs 108 alone.
    EXPECT_EQ(log, (std::vector<int>{7, 107, 108}));
}

TEST(Event, UnsubscribeRemovesOneEqualSubscriptionOnly) {
    std::vector<int> log;
    engine::Event<int> event;
    Listener l{&log, 1};
    event.Subscribe(&l, &Listener::OnValue);
    event.Subscribe(&l, &Listener::OnValue);
    event.Subscribe(&l, &Listener::OnValueTwice);
    event.Unsubscribe(&l, &Listener::OnValue);
    event.Raise(1);
    // One of the two equal OnValue entries is left, giving 101, and OnValueTwice is untouched,
    // giving 1001.
    EXPECT_EQ(log, (std::vector<int>{101, 1001}));
    Listener other{&log, 2};
    event.Unsubscribe(&other, &Listener::OnValue);  // never subscribed: nothing changes
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, SkipsAndDropsADestroyedReceiver) {
    engine::Event<int> event;
    ObjectListener alive, dead;
    event.Subscribe(&dead, &ObjectListener::OnValue);
    event.Subscribe(&alive, &ObjectListener::OnValue);
    dead.Kill();
    event.Raise(1);
    EXPECT_EQ(dead.calls, 0);
    EXPECT_EQ(alive.calls, 1);
    // Nobody unsubscribed the dead receiver; Raise itself took its entry out.
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
