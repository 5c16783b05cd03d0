// The scene's lists under churn: hooks, type queries and roots keep their order while objects come
// and go in any order, lookups by base type find the right part of a component, and the one-property
// tween query agrees with the tweens.
#include "tests/engine/EngineFixture.h"

namespace df::test {
namespace {

struct Ticker : Component {
    Ticker(std::vector<int>& log, int id) : log(log), id(id) {}
    void FixedUpdate() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

// A base that does not sit at the front of the object, so a wrong offset shows.
struct Payload {
    virtual ~Payload() = default;
    int value = 7;
};
struct Padded : Component, Payload {};
struct Plain : Component {};

using SceneBookkeeping = EngineTest;

TEST_F(SceneBookkeeping, HooksAndQueriesKeepCreationOrderWhileMostObjectsGoInAnyOrder) {
    std::vector<int> log;
    std::vector<GameObject*> objects;
    constexpr int kCount = 200;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(scene->CreateGameObject("o" + std::to_string(i)));
        objects.back()->AddComponent<Ticker>(log, i);
    }
    Frames(1);
    // Two thirds go, from the back and then from the front, so the lists are squeezed; then half of
    // the rest, which the lists must still find where the squeeze put them.
    for (int i = kCount - 1; i >= 0; --i)
        if (i % 3 == 2) Destroy(objects[i]);
    Frames(1);
    for (int i = 0; i < kCount; ++i)
        if (i % 3 == 1) Destroy(objects[i]);
    Frames(1);
    for (int i = 0; i < kCount; ++i)
        if (i % 6 == 3) Destroy(objects[i]);
    Frames(1);
    std::vector<int> alive;
    for (int i = 0; i < kCount; i += 6) alive.push_back(i);
    for (int i = 0; i < 5; ++i) {
        scene->CreateGameObject("late")->AddComponent<Ticker>(log, kCount + i);
        alive.push_back(kCount + i);
    }
    Frames(1);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, alive) << "one step runs the survivors and the newcomers in creation order";
    std::vector<int> found;
    for (Ticker* t : scene->FindObjectsOfType<Ticker>()) found.push_back(t->id);
    EXPECT_EQ(found, alive);
}

TEST_F(SceneBookkeeping, RootsKeepTheirOrderWhenRootsLeaveFromTheMiddle) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < 6; ++i) roots.push_back(scene->CreateGameObject(i % 2 ? "twin" : "other"));
    roots[1]->AddComponent<Plain>();
    // The first twin leaves: by being destroyed, then a later one by being put under a parent.
    Destroy(roots[1]);
    Frames(1);
    EXPECT_EQ(scene->Find("twin"), roots[3]) << "the next twin in creation order";
    roots[3]->transform().SetParent(&roots[5]->transform());
    EXPECT_EQ(scene->Find("twin"), roots[5]) << "the parent before its child";
    const std::vector<GameObject*> expected{roots[0], roots[2], roots[4], roots[5]};
    EXPECT_EQ(scene->roots(), expected);
    roots[3]->transform().SetParent(nullptr);
    EXPECT_EQ(scene->roots().back(), roots[3]) << "a root again joins at the end";
}

TEST_F(SceneBookkeeping, LookupByBaseTypeFindsTheBaseInsideEachExactType) {
    GameObject* object = scene->CreateGameObject("o");
    object->AddComponent<Plain>();
    Padded* padded = object->AddComponent<Padded>();
    for (int i = 0; i < 2; ++i) {  // the second time from the remembered answers
        EXPECT_EQ(object->GetComponent<Payload>(), static_cast<Payload*>(padded));
        EXPECT_EQ(object->GetComponent<Payload>()->value, 7);
        EXPECT_EQ(object->GetComponent<Component>(), object->components()[0].get());
        EXPECT_EQ(object->GetComponent<Padded>(), padded);
        EXPECT_EQ(scene->CreateGameObject("p")->GetComponent<Payload>(), nullptr);
    }
}

TEST_F(SceneBookkeeping, TheOnePropertyTweenQueryFollowsStartReplaceEndAndTheTargetsDeath) {
    GameObject* object = scene->CreateGameObject("o");
    Transform& t = object->transform();
    const auto x = [&] { return t.localPosition().x; };
    const auto setX = [&](float v) { t.SetLocalPosition({v, 0, 0}); };
    EXPECT_FALSE(Tween::IsTweening(*object, TweenProperty::localPositionX));
    Tween::Float(*object, TweenProperty::localPositionX, x, setX, 1, 0.1f);
    EXPECT_TRUE(Tween::IsTweening(*object, TweenProperty::localPositionX));
    EXPECT_FALSE(Tween::IsTweening(*object, TweenProperty::localPositionY));
    Tween::Float(*object, TweenProperty::localPositionX, x, setX, 2, 0.1f);  // replaces the first
    EXPECT_TRUE(Tween::IsTweening(*object, TweenProperty::localPositionX));
    Frames(10);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2);
    EXPECT_FALSE(Tween::IsTweening(*object, TweenProperty::localPositionX));
    Tween::Float(*object, TweenProperty::localPositionX, x, setX, 3, 1).From(-1);
    Frames(1);
    EXPECT_LT(t.localPosition().x, 0) << "From sets the start";
    Destroy(object);
    Frames(1);
    GameObject* next = scene->CreateGameObject("next");
    EXPECT_FALSE(Tween::IsTweening(*next, TweenProperty::localPositionX)) << "nothing carried to a newcomer";
}

}  // namespace
}  // namespace df::test
