#include "tests/engine/EngineFixture.h"

#include "engine/core/Signal.h"

namespace df::test {
namespace {

struct Listening : EngineTest {
    Signal<int> signal;
    std::vector<std::string> heard;
    Component* Listener(const std::string& name) {
        Component* owner = scene->CreateGameObject(name)->AddComponent<Component>();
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
    heard.clear();
    signal.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"b2"}));
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST_F(Listening, AListenerMayUnsubscribeItselfOrOthersWhileHearing) {
    Component* a = Listener("a");
    Component* b = Listener("b");
    signal.Subscribe(*a, [&](int) { signal.Unsubscribe(*b); });
    signal.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"})) << "a raise already under way reaches everyone";
    heard.clear();
    signal.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2"}));
    signal.Unsubscribe(*a);
    EXPECT_EQ(signal.listenerCount(), 0u);
}

}  // namespace
}  // namespace df::test
