/*
 * Checks how a signal calls its listeners: in what order, until when, and what happens when the
 * list changes or the signal is raised again during a raise. Each listener belongs to a component
 * whose lifetime bounds the subscription. Most write a name and the value into one shared list, so
 * the order of calls can be read from there.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/core/Signal.h"

namespace df::test {
namespace {

struct Listening : EngineTest {
    Signal<int> signal;
    std::vector<std::string> heard;
    Component* Listener(const std::string& name) {
        Component* owner = scene->CreateGameObject(name)->AddComponent<Component>();
        // The name is captured by copy because the listener outlives this call and the string
        // passed in.
        signal.Subscribe(*owner, [this, name](int value) { heard.push_back(name + std::to_string(value)); });
        return owner;
    }
};

TEST_F(Listening, ListenersHearInTheOrderTheySubscribed) {
    Listener("a");
    Listener("b");
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST_F(Listening, ADestroyedListenerIsNeverCalledAndIsDropped) {
    Component* a = Listener("a");
    Listener("b");
    Destroy(&a->gameObject());
    signal.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"})) << "a destroy waits for the end of the frame";
    Frames(1);
    Listener("c");
    EXPECT_EQ(signal.listenerCount(), 2u) << "a new subscription drops the dead ones";
    heard.clear();
    signal.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"b2", "c2"}));
}

TEST_F(Listening, ListenersChangedDuringARaiseCountFromTheNextOne) {
    Component* a = Listener("a");
    Component* b = scene->CreateGameObject("b")->AddComponent<Component>();
    signal.Subscribe(*a, [&](int value) {
        signal.Unsubscribe(*b);
        // Subscribing only on 1 keeps a second late listener from joining on the next raise.
        if (value == 1) signal.Subscribe(*a, [&](int later) { heard.push_back("late" + std::to_string(later)); });
    });
    signal.Subscribe(*b, [&](int value) { heard.push_back("b" + std::to_string(value)); });
    signal.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1"})) << "b left before its turn; the late one waits";
    heard.clear();
    signal.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "late2"}));
    // One call removes all three subscriptions that a holds by now.
    signal.Unsubscribe(*a);
    EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST_F(Listening, AListenerMayRaiseTheSignalAgain) {
    Component* a = Listener("a");
    signal.Subscribe(*a, [&](int value) {
        // Each nested raise finishes before the one around it returns, and the limit of 3 ends the
        // recursion.
        if (value < 3) signal.Raise(value + 1);
    });
    signal.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "a3"}));
}

}  // namespace
}  // namespace df::test
