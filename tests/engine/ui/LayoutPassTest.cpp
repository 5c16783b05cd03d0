// The layout pass redoes only what changed: checked against a full layout of the same tree.
#include <functional>

#include "engine/random/Random.h"
#include "tests/engine/ui/UITestSupport.h"

namespace df::test {
namespace {

using LayoutPassTest = UITest;

// Compared exactly, with no tolerance, so a partial pass must arrive at the same numbers as a full
// one and not merely near them. The matrices are included because an ancestor's change can move an
// element on the screen while its own rectangle stays the same.
struct Placed {
    bool laidOut;
    RectF rect;
    Vec3 localPosition;
    Mat4 screen, display;
    bool operator==(const Placed& o) const {
        return laidOut == o.laidOut && rect == o.rect && localPosition == o.localPosition &&
               screen.m == o.screen.m && display.m == o.display.m;
    }
};

std::vector<Placed> Snapshot(const std::vector<GameObject*>& objects) {
    std::vector<Placed> placed;
    for (GameObject* o : objects) {
        // An inactive element becomes a blank entry, so whatever placing it still holds from
        // earlier does not count as a difference. The blank keeps the later entries at their
        // index, which comparing two snapshots relies on.
        if (!o->activeInHierarchy()) {
            placed.push_back({});
            continue;
        }
        const RectTransform& r = RectTransform::Of(*o);
        placed.push_back({r.laidOut(), r.rect(), o->transform().localPosition(), r.screenMatrix(), r.displayMatrix()});
    }
    return placed;
}

TEST_F(LayoutPassTest, OnlyWhatChangedIsLaidOutAgainYetEverythingEndsWhereAFullLayoutPutsIt) {
    // The fixed seed repeats the same random sequence on each run, so a frame reported as failing
    // can be reached again.
    Random::InitState(7);
    const auto any = [](float lo, float hi) { return Random::Range(lo, hi); };
    std::vector<GameObject*> elements;
    // Parents are picked among elements already made, so no cycle can arise. The first element
    // goes on the canvas, as do about one in five of the rest.
    for (int i = 0; i < 40; ++i) {
        GameObject* parent = elements.empty() || Random::value() < 0.2f ? canvasObject
                                                                         : elements[size_t(Random::Range(0, int(elements.size())))];
        elements.push_back(Box("e" + std::to_string(i), {any(-200, 200), any(-200, 200)}, {any(10, 300), any(10, 300)}, parent));
    }
    // The integer Range has to leave out its upper bound, or this index could run past the end. By
    // the same rule Range(0, 4) below gives 0 to 3 changes a frame.
    const auto pick = [&] { return elements[size_t(Random::Range(0, int(elements.size())))]; };
    // Every way an element's placing can change, by game code or by the engine.
    const std::vector<std::function<void()>> changes = {
        [&] { RectTransform::Of(*pick()).SetAnchoredPosition({any(-300, 300), any(-300, 300)}); },
        [&] { RectTransform::Of(*pick()).SetSizeDelta({any(-50, 400), any(-50, 400)}); },
        [&] { RectTransform::Of(*pick()).SetAnchors({any(0, 0.5f), any(0, 0.5f)}, {any(0.5f, 1), any(0.5f, 1)}); },
        [&] { RectTransform::Of(*pick()).SetPivot({any(0, 1), any(0, 1)}); },
        [&] { RectTransform::Of(*pick()).SetDisplayScale(any(0.8f, 1.2f)); },
        [&] { pick()->transform().SetLocalScale(Random::value() < 0.3f ? 0.0f : any(0.5f, 2)); },
        [&] { pick()->transform().SetLocalEulerAngles({0, 0, any(-45, 45)}); },
        [&] { pick()->transform().SetLocalPosition({any(-300, 300), any(-300, 300), 0}); },
        [&] { pick()->SetActive(Random::value() < 0.5f); },
        [&] {
            GameObject* child = pick();
            GameObject* parent = pick();
            // Skips a move that would hang an element below its own descendant and close the tree
            // into a loop.
            if (!parent->transform().IsChildOf(child->transform())) child->transform().SetParent(&parent->transform(), false);
        },
        [&] { pick()->transform().SetAsFirstSibling(); },
        [&] { Screen::width = Random::value() < 0.5f ? 1920 : 1280; },
    };
    Frame();
    for (int frame = 0; frame < 300; ++frame) {
        SCOPED_TRACE(frame);
        for (int n = Random::Range(0, 4); n > 0; --n) changes[size_t(Random::Range(0, int(changes.size())))]();
        Frame();
        // Taken before the canvas is marked, while the elements still hold what the partial pass
        // produced. The full layout then becomes the next frame's starting point, so a difference
        // comes from this frame's changes and not from earlier ones.
        const std::vector<Placed> incremental = Snapshot(elements);
        canvasObject->transform().MarkLayoutChanged();  // everything, from the canvas down
        LayoutUI(*scene);
        ASSERT_TRUE(incremental == Snapshot(elements));
    }
}

TEST_F(LayoutPassTest, ASetterThatChangesNothingLeavesTheLayoutAlone) {
    RectTransform& rect = RectTransform::Of(*Box("box", {10, 20}, {100, 50}));
    Frame();
    struct Case {
        const char* what;
        std::function<void()> set;
        bool changes;
    };
    // The rows that change nothing must come first, as they repeat the values the box starts with.
    // After the row that moves it to (11, 20), setting (10, 20) would be a real change.
    const Case cases[] = {
        {"the same anchored position", [&] { rect.SetAnchoredPosition({10, 20}); }, false},
        {"the same size", [&] { rect.SetSizeDelta({100, 50}); }, false},
        {"the same anchors", [&] { rect.SetAnchors(rect.anchorMin(), rect.anchorMax()); }, false},
        {"the same display scale", [&] { rect.SetDisplayScale(1); }, false},
        {"the same local scale", [&] { rect.transform().SetLocalScale(1); }, false},
        {"a new anchored position", [&] { rect.SetAnchoredPosition({11, 20}); }, true},
        {"a new size", [&] { rect.SetSizeDelta({100, 51}); }, true},
        {"a new display scale", [&] { rect.SetDisplayScale(0.9f); }, true},
        {"a new local scale", [&] { rect.transform().SetLocalScale(0.5f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(rect.transform().layoutChanged(), c.changes);
        EXPECT_EQ(canvasObject->transform().layoutChangedBelow(), c.changes) << "the canvas hears of it";
        // Laying out clears the marks, so they are read before this call. Without it the mark left
        // by the new position would still be set at the next row, which would then pass whatever
        // its setter did.
        Frame();
    }
}

}  // namespace
}  // namespace df::test
