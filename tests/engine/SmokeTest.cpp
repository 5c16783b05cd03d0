/*
 * Builds an empty scene and checks that it can create an object.
 */
#include <gtest/gtest.h>
#include "engine/core/Scene.h"
TEST(Smoke, SceneBuilds) { df::Scene scene; EXPECT_NE(scene.CreateGameObject("a"), nullptr); }
