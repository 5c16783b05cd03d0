// A scene with one camera whose view is easy to reason about: at 1920 x 1080 with orthographicSize 5.4,
// one world unit is 100 screen pixels, and the world origin is at the screen's centre.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/tween/Tween.h"

namespace df::test {

inline constexpr float kCentreX = 960, kCentreY = 540;

struct RenderTest : ::testing::Test {
    RenderTest() {
        Time::Reset();
        Input::Reset();
        Tween::Clear();
        Random::InitState(1);
        LogBuffer::Clear();
        FontProvider::Install(nullptr);
        Screen::width = 1920;
        Screen::height = 1080;
        scene = std::make_unique<Scene>();
        GameObject* object = scene->CreateGameObject("Main Camera");
        object->transform().SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5.4f;
    }
    ~RenderTest() override { scene.reset(); }

    // A sprite of the given pixel size on a texture of its own name.
    static Sprite MakeSprite(const std::string& name, float width, float height, Vec2 pivot = {0.5f, 0.5f}) {
        Sprite s;
        s.path = name;
        s.width = width;
        s.height = height;
        s.pivot = pivot;
        s.texture = TextureRegistry::ForFile("test-textures/" + name + ".svg");
        return s;
    }

    SpriteRenderer* AddSprite(const Sprite& sprite, Vec3 position, int order = 0) {
        GameObject* object = scene->CreateGameObject(sprite.path);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = &sprite;
        renderer->sortingOrder = order;
        return renderer;
    }

    const DrawList& Build() {
        world.Build(*scene, list);
        return list;
    }

    std::unique_ptr<Scene> scene;
    Camera* camera = nullptr;
    WorldRenderer world;
    DrawList list;
};

// Asserts two screen points agree to a hundredth of a pixel.
inline void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

}  // namespace df::test
