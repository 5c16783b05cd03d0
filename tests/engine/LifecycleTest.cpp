/*
 * Pins down when a scene calls the hooks of its components, and how objects are found, copied,
 * parented and destroyed. Most hook tests add Recorder components that write to one journal, run
 * whole frames and compare the entries, so the order of calls is tested as well as their number.
 * Destruction is watched through Ref handles, which turn null once their target is gone. Templates
 * are builder functions registered by name, which Instantiate runs to make objects.
 */
#include "tests/engine/EngineFixture.h"

#include <functional>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace df::test {
namespace {

using Journal = std::vector<std::string>;

struct Lifecycle : EngineTest {
    // Members of this struct die before the base destructor runs. Leaving the scene to ~EngineTest
    // would let hooks called during teardown push into a journal that no longer exists.
    ~Lifecycle() override { scene.reset(); }  // the recorders write to the journal as they go
    Journal journal;
    // Without an object the recorder gets a new one named after its label; passing one allows a
    // parent or an inactive state to be set up first.
    Recorder* Add(const std::string& label, GameObject* object = nullptr) {
        if (!object) object = scene->CreateGameObject(label);
        return object->AddComponent<Recorder>(journal, label);
    }
    size_t Count(const std::string& entry) const { return size_t(std::count(journal.begin(), journal.end(), entry)); }
};

TEST_F(Lifecycle, SceneLoadRunsEveryAwakeBeforeAnyStartAndStartBeforeFirstUpdate) {
    {
        // Holds back the wake-up calls until the closing brace destroys it, so components added
        // early do not wake before the later ones exist.
        Scene::BuildScope build(*scene);
        Add("a");
        Add("b");
        EXPECT_TRUE(journal.empty()) << "Awake must wait for the build to close";
    }
    // Each component gets Awake and OnEnable as a pair before the next one wakes; the two hooks
    // are not separate passes over the scene.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    Frames(1);
    // Within a frame the hooks run in passes: Start for both, then FixedUpdate, then Update. The
    // default frame of 0.02 s holds exactly one tick.
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, InstantiateRunsAwakeInsideTheCall) {
    Resources::RegisterTemplate("Test/recorder", [&] {
        GameObject* object = GameObject::Create("made");
        object->AddComponent<Recorder>(journal, "made");
        return object;
    });
    GameObject* made = Instantiate(Resources::LoadTemplate("Test/recorder"), {1, 2, 3}, Quat::identity());
    // No frame has run, so both calls came from inside Instantiate. The exact match also shows
    // that Start is still waiting for a frame.
    EXPECT_EQ(journal, (Journal{"made.Awake", "made.OnEnable"}));
    EXPECT_EQ(made->transform().position(), (Vec3{1, 2, 3}));
}

TEST_F(Lifecycle, StartRunsOnceAndOnlyWhenFirstActive) {
    GameObject* object = scene->CreateGameObject("late");
    object->SetActive(false);
    Add("late", object);
    Frames(2);
    EXPECT_TRUE(journal.empty()) << "an inactive object is not woken";
    // The first activation brings Awake and OnEnable, the second only OnEnable. Start stays
    // pending through the toggling and runs once in the next frame.
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(Count("late.Awake"), 1u);
    EXPECT_EQ(Count("late.Start"), 1u);
    EXPECT_EQ(Count("late.OnEnable"), 2u);
    EXPECT_EQ(Count("late.OnDisable"), 1u);
    EXPECT_EQ(Count("late.Update"), 2u);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsChildren) {
    GameObject* parent = scene->CreateGameObject("parent");
    GameObject* child = scene->CreateGameObject("child", &parent->transform());
    Add("child", child);
    Frames(1);
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Frames(1);
    // The switch-off reaches the child through its parent although its own flag stays on, and the
    // frame after it adds no Update entry.
    EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
}

// Runs a call in its Update: here, before the recorders made after it.
struct Switcher : Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// A hook pass skips what is switched off without reading it, so whatever turns it back on (its
// object, its parent, its own flag), even an earlier component in the same step, must have it
// run again in its old place.
TEST_F(Lifecycle, WhatIsSwitchedBackOnRunsInItsOldPlaceWithinTheSameStep) {
    auto* switcher = scene->CreateGameObject("switcher")->AddComponent<Switcher>();
    GameObject* parent = scene->CreateGameObject("parent");
    Recorder* own = Add("own");
    Add("child", scene->CreateGameObject("child", &parent->transform()));
    Recorder* flag = Add("flag");
    Frames(1);
    // Returns the Update entries since the last call and empties the journal, so each check covers
    // only the frames run in between.
    const auto updates = [&] {
        Journal out;
        for (const std::string& entry : journal)
            if (entry.ends_with(".Update")) out.push_back(entry);
        journal.clear();
        return out;
    };
    EXPECT_EQ(updates(), (Journal{"own.Update", "child.Update", "flag.Update"}));
    own->gameObject().SetActive(false);
    parent->SetActive(false);
    flag->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(updates(), Journal{});
    // Three ways back on, all from inside an Update pass that has already begun: own object,
    // parent object and component flag.
    switcher->onUpdate = [&] {
        own->gameObject().SetActive(true);
        parent->SetActive(true);
        flag->SetEnabled(true);
    };
    Frames(1);
    // Each recorder runs once and in creation order. Being added at the end of the pass, or left
    // for the next frame, would break this comparison.
    EXPECT_EQ(updates(), (Journal{"own.Update", "child.Update", "flag.Update"}));
}

// Types that declare no per-step hook stay out of the frame loop; one whose base class declares
// the hooks must still run them.
struct InheritsItsHooks : Recorder {
    using Recorder::Recorder;
};

TEST_F(Lifecycle, HooksDeclaredByABaseClassStillRun) {
    scene->CreateGameObject("object")->AddComponent<InheritsItsHooks>(journal, "inherits");
    // Two frames of 0.02 s hold one tick each, so both hooks are due twice.
    Frames(2);
    EXPECT_EQ(Count("inherits.Update"), 2u);
    EXPECT_EQ(Count("inherits.FixedUpdate"), 2u);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesTurnNull) {
    Recorder* recorder = Add("doomed");
    Ref<Recorder> handle = recorder;
    Ref<GameObject> objectHandle = &recorder->gameObject();
    Frames(1);
    // Only marks the object: the handle still resolves and searches still find it until the next
    // frame has ended.
    Destroy(&recorder->gameObject());
    EXPECT_EQ(handle.get(), recorder) << "still there for the rest of the frame";
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u) << "still found in the frame it was destroyed";
    Frames(1);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(objectHandle, nullptr);
    EXPECT_TRUE(FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(Count("doomed.OnDestroy"), 1u);
    // Counted after the object is gone, so the test does not depend on whether its last frame
    // still gave it an Update.
    const size_t updates = Count("doomed.Update");
    Frames(3);
    EXPECT_EQ(Count("doomed.Update"), updates) << "a destroyed object gets no more calls";
}

TEST_F(Lifecycle, DestroyAfterADelayUsesScaledTime) {
    GameObject* object = scene->CreateGameObject("timed");
    Ref<GameObject> handle = object;
    Destroy(object, 0.1f);
    Frames(4);  // 0.08 s
    EXPECT_NE(handle, nullptr);
    Time::timeScale = 0;
    // At full speed these ten frames would add 0.2 s and pass the 0.1 s limit; at scale 0 they add
    // nothing.
    Frames(10);
    EXPECT_NE(handle, nullptr) << "paused time does not count";
    Time::timeScale = 1;
    // The fifth frame at full speed brings scaled time from 0.08 to 0.10 s, which is when the
    // delay runs out.
    Frames(1);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = scene->CreateGameObject("parent");
    GameObject* child = scene->CreateGameObject("child", &parent->transform());
    Ref<GameObject> childHandle = child;
    Destroy(parent);
    Frames(1);
    EXPECT_EQ(childHandle, nullptr);
    EXPECT_EQ(scene->objectCount(), 0u);
}

TEST_F(Lifecycle, HandleOfAReusedSlotStaysNull) {
    Ref<GameObject> first = scene->CreateGameObject("first");
    Destroy(first.get());
    Frames(1);
    GameObject* second = scene->CreateGameObject("second");  // likely takes the freed slot
    // A handle that remembered only the slot would now resolve to the second object.
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(Ref<GameObject>(second), nullptr);
}

// Empty types that differ only in ancestry, to test searches by base class.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

TEST_F(Lifecycle, FindObjectsOfTypeKeepsCreationOrderAcrossDerivedTypesAndSkipsInactive) {
    auto* a = scene->CreateGameObject("a")->AddComponent<Derived>();
    auto* b = scene->CreateGameObject("b")->AddComponent<Base>();
    scene->CreateGameObject("o")->AddComponent<Other>();
    auto* c = scene->CreateGameObject("c")->AddComponent<Derived>();
    GameObject* hidden = scene->CreateGameObject("hidden");
    auto* d = hidden->AddComponent<Base>();
    hidden->SetActive(false);
    // Creation order must hold across types: collecting the results type by type could give a, c,
    // b instead. The free function leaves out the inactive d; passing true to the scene's own
    // search includes it.
    EXPECT_EQ(FindObjectsOfType<Base>(), (std::vector<Base*>{a, b, c}));
    EXPECT_EQ(scene->FindObjectsOfType<Base>(true), (std::vector<Base*>{a, b, c, d}));
    EXPECT_EQ(FindObjectsOfType<Derived>(), (std::vector<Derived*>{a, c}));
    EXPECT_EQ(FindObjectOfType<Base>(), a);
}

TEST_F(Lifecycle, FindByNameAndPathSeesActiveObjectsOnly) {
    GameObject* canvas = scene->CreateGameObject("Canvas");
    GameObject* panel = scene->CreateGameObject("Panel", &canvas->transform());
    scene->CreateGameObject("Button", &panel->transform());
    EXPECT_NE(scene->Find("Button"), nullptr);
    EXPECT_NE(scene->Find("Canvas/Panel/Button"), nullptr);
    panel->SetActive(false);
    // The button's own flag is still on; its inactive parent is enough to hide it from the search.
    EXPECT_EQ(scene->Find("Button"), nullptr);
}

struct Counter : Component {
    int fixed = 0, updates = 0;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
};

// Update runs with the ticks; paused, once a frame.
TEST_F(Lifecycle, TicksPerFrameFollowTheTimeScale) {
    struct Case {
        float timeScale;
        float frameSeconds;
        int frames;
        int ticks;
        int updates;
    };
    // A tick is 0.02 s of scaled time, so 125 frames of 0.008 s at scale 4 make 4 s, or 200 ticks.
    // A single frame runs at most 16: 0.1 s at scale 4 would be due 20. At scale 0.5 only half of
    // the frames contain a tick, so Update runs 5 times in 10 frames, while at scale 0 it still
    // runs once in each.
    for (const Case& c : {Case{0, 0.02f, 10, 0, 10}, Case{1, 0.02f, 10, 10, 10}, Case{2, 0.02f, 10, 20, 20},
                          Case{4, 0.02f, 10, 40, 40}, Case{1, 1.0f / 60, 60, 50, 50}, Case{4, 0.008f, 125, 200, 200},
                          Case{0.5f, 0.02f, 10, 5, 5}, Case{1, 1.0f, 1, 16, 16}, Case{4, 0.1f, 1, 16, 16}}) {
        // Fresh clocks and a fresh scene keep time left over from one case out of the next. The
        // scale is set after the reset so that it holds for the frames below.
        Time::Reset();
        scene = std::make_unique<Scene>();
        auto* counter = scene->CreateGameObject("c")->AddComponent<Counter>();
        Time::timeScale = c.timeScale;
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(counter->fixed, c.ticks) << "time scale " << c.timeScale << ", frame " << c.frameSeconds;
        EXPECT_EQ(counter->updates, c.updates) << "time scale " << c.timeScale << ", frame " << c.frameSeconds;
    }
}

TEST_F(Lifecycle, TemplateCopyPointsAtItsOwnChildren) {
    struct Holder : Component {
        Ref<GameObject> label;
    };
    Resources::RegisterTemplate("Test/row", [] {
        GameObject* row = GameObject::Create("row");
        GameObject* label = GameObject::Create("label", &row->transform());
        row->AddComponent<Holder>()->label = label;
        return row;
    });
    GameObject* original = Instantiate(Resources::LoadTemplate("Test/row"));
    original->transform().SetLocalScale(2.0f);
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* holder = copy->GetComponent<Holder>();
    // Copying the handle as it stands would leave the new row pointing at the label of the
    // original. It must name the child built for the copy, while the scale set after creation is
    // carried over.
    EXPECT_EQ(holder->label->transform().parent(), &copy->transform());
    EXPECT_NE(holder->label.get(), original->GetComponent<Holder>()->label.get());
    EXPECT_EQ(copy->transform().localScale(), (Vec3{2, 2, 2}));
}

TEST_F(Lifecycle, ATemplateRegisteredAgainStillCopiesWhatItBuiltBefore) {
    Resources::RegisterTemplate("Test/again", [] { return GameObject::Create("first"); });
    GameObject* original = Instantiate(Resources::LoadTemplate("Test/again"));
    Resources::RegisterTemplate("Test/again", [] { return GameObject::Create("second"); });
    // The original came from a builder that has since been replaced, so copying it has to look up
    // the builder by template name again.
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "second") << "the copy is built by the builder now registered";
}

TEST_F(Lifecycle, MissingTemplateLogsAndGivesNone) {
    EXPECT_EQ(Resources::LoadTemplate("Prefab/nothing"), nullptr);
    // Instantiate takes both templates and objects, so the cast picks the overload. A null
    // template gives null, which lets a failed load pass straight through.
    EXPECT_EQ(Instantiate(static_cast<const Template*>(nullptr)), nullptr);
    EXPECT_TRUE(LogBuffer::Contains("Prefab/nothing"));
}

TEST_F(Lifecycle, SetParentKeepsOrDropsTheWorldPosition) {
    GameObject* parent = scene->CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale(2.0f);
    GameObject* child = scene->CreateGameObject("child");
    child->transform().SetPosition({1, 1, 1});
    child->transform().SetParent(&parent->transform(), true);
    EXPECT_NEAR(child->transform().position().x, 1, 1e-5);
    // Keeping world x at 1 under a parent at 10 with scale 2 needs a local x of (1 - 10) / 2 =
    // -4.5.
    EXPECT_NEAR(child->transform().localPosition().x, -4.5f, 1e-5);
    // Passing false keeps the local position: without a parent the child stands at world x -4.5,
    // and back under the parent at 10 - 9 = 1.
    child->transform().SetParent(nullptr, false);
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_NEAR(child->transform().position().x, 10 + 2 * -4.5f, 1e-5);
}

}  // namespace
}  // namespace df::test
