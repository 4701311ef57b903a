/*
 * Test fixture that owns a Runtime for each test, fills it with box colliders and advances it by
 * whole physics steps.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// An empty running engine, and boxes to fill it with.
class PhysicsScene : public testing::Test {
protected:
    static Object& Box(Vec3 position, Vec3 size, int layer = 0, Object* parent = nullptr) {
        Object& object = Object::Create("Box", parent);
        object.SetLocalPosition(position);
        object.SetLayer(layer);
        object.Add<BoxCollider>().SetBox(Vec3{0}, size);
        return object;
    }

    // The box is 2 high about y = -1, so its top lies at y = 0.
    static Object& Floor() { return Box({0, -1, 0}, {200, 2, 200}); }

    // Rounds to the nearest step count.
    void Play(float seconds) {
        for (int i = 0; i < RoundToInt(seconds / Clock::PhysicsStep); ++i) runtime.Step(Clock::PhysicsStep);
    }

    Runtime runtime;
};

}  // namespace Engine
