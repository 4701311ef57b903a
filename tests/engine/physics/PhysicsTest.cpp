/*
 * Checks casts against single shapes, then casts, triggers, contacts, motion and wheels in a
 * running scene. The shape test calls Shape directly with a pose, while the scene tests build
 * objects and let Play or Step advance them before looking at the outcome. Callbacks append words
 * to a string, so one comparison checks both which events came and their order.
 */
#include "engine/physics/ContactListener.h"
#include "engine/physics/Wheel.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace Engine {
namespace {

struct Listener : Behaviour, ContactListener {
    void OnTriggerEnter(Collider&) override { events += "enter "; }
    void OnTriggerExit(Collider&) override { events += "exit "; }
    void OnContact(const Contact& contact) override { events += contact.normal.y > 0.9f ? "landed " : "struck "; }

    std::string events;
};

class PhysicsTest : public PhysicsScene {
protected:
    /// One kilogram on four wheels.
    RigidBody& Cart() {
        Object& cart = Box({0, 1.2f, 0}, {2, 0.5f, 4});
        RigidBody& body = cart.Add<RigidBody>();
        for (const Vec3& hub :
             {Vec3{-1, -0.5f, -1.5f}, Vec3{1, -0.5f, -1.5f}, Vec3{-1, -0.5f, 1.5f}, Vec3{1, -0.5f, 1.5f}}) {
            Object& wheel = Object::Create("Wheel", &cart);
            wheel.SetLocalPosition(hub);
            wheels.push_back(&wheel.Add<Wheel>());
        }
        return body;
    }

    // Filled by Cart in the order of its hubs; a second Cart in one test would append to the same
    // list.
    std::vector<Wheel*> wheels;
};

TEST(ShapeTest, RaysHitEveryKindFromOutsideOnly) {
    const std::vector<Vec3> pyramid{{-3, 1, -3}, {3, 1, -3}, {0, 1, 3}, {0, -3, 0}};
    const Shape shapes[] = {Shape::Box({}, {2, 2, 2}),
                            Shape::Sphere({}, 1),
                            Shape::Capsule({}, 0.5f, 2),
                            Shape::ConvexHull(pyramid),
                            Shape::Mesh(std::vector<Vec3>{pyramid[0], pyramid[2], pyramid[1]}),
                            Shape::HeightField(std::vector<float>(16, 1), 4, {-4, -3.5f}, {3, 3})};
    const Pose pose{{10, 5, 0}, FromEuler(0, 30, 0)};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(&shape - shapes);
        // The pose lifts each shape's top from 1 to y = 6, so a ray down from 15 travels 9 and one
        // limited to 8.9 falls short.
        const auto hit = shape.Raycast(pose, {10, 15, 0}, -Axis::Up, 100);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 9, 0.04f);
        EXPECT_GT(hit->normal.y, 0.99f);
        EXPECT_FALSE(shape.Raycast(pose, {10, 15, 0}, -Axis::Up, 8.9f));
        // Starts beneath the top surface, inside the solids or under the open sheets; meeting a
        // surface from behind is no hit.
        EXPECT_FALSE(shape.Raycast(pose, {10, 5.2f, 0}, Axis::Up, 100));
        // The distance is that of the sphere's centre, which stops 2 above the top: 15 - 8 = 7.
        EXPECT_NEAR(shape.SphereCast(pose, {10, 15, 0}, 2, -Axis::Up, 100).value().distance, 7, 0.06f);
        // A sphere that already overlaps the shape, or swallows it whole as on the next line,
        // reports distance 0.
        EXPECT_EQ(shape.SphereCast(pose, {10, 7, 0}, 2, Axis::Up, 0.1f).value().distance, 0);
        EXPECT_EQ(shape.SphereCast(pose, {10, 5, 0}, 20, Axis::Up, 0.1f).value().distance, 0);
        EXPECT_FALSE(shape.SphereCast(pose, {10, 9, 0}, 2, Axis::Up, 0.1f));
    }
}

TEST_F(PhysicsTest, CastsAreSortedMaskedAndNameTheBody) {
    Object& wall = Box({0, 0, 20}, Vec3{2});
    Object& tank = Object::Create("Tank");
    tank.SetPosition({0, 0, 10});
    Object& zone = Box({0, 0, -2}, Vec3{2}, 15, &tank);
    tank.Add<RigidBody>().SetKinematic(true);

    const auto hits = Physics::RaycastAll({{}, {0, 0, 5}}, 50);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &zone);
    EXPECT_EQ(hits[0].body, &tank);
    // Measured in world units although the direction has length 5: the zone's centre is at 10 - 2
    // = 8 and its near face at 7.
    EXPECT_FLOAT_EQ(hits[0].distance, 7);
    // Mask 1 holds only the bit of layer 0, so the zone on layer 15 is passed over. A collider
    // without a RigidBody names its own object as the body.
    EXPECT_EQ(Physics::Raycast({}, 50, 1).value().body, &wall);
    // The sphere spans z from 8 to 20, which overlaps the zone (7 to 9) and the wall (19 to 21).
    EXPECT_EQ(Physics::SphereCastAll({{0, 0, 14}, Axis::Up}, 6, 0.1f).size(), 2u);

    // Leaving the tank first lets the zone outlive it and become its own body. The wall moves 9
    // aside, out of the ray.
    zone.SetParent(nullptr);
    wall.SetPosition({9, 0, 20});
    tank.Destroy();
    Play(0.04f);
    EXPECT_EQ(Physics::RaycastAll({}, 50).size(), 1u);
    EXPECT_EQ(Physics::Raycast({}, 50).value().body, &zone);
}

TEST_F(PhysicsTest, AFallingBodyPassesATriggerAndLandsOnItsSolidPartsOnly) {
    Floor();
    Box({0, 0.5f, 0}, Vec3{1}, 11);
    Object& gate = Box({0, 5, 0}, Vec3{1});
    gate.Require<Collider>().SetTrigger(true);
    Object& crate = Box({0, 8, 0}, Vec3{1}, 8);
    Box({0, -1, 0}, Vec3{1}, 15, &crate);
    crate.Add<RigidBody>();
    const Listener &inGate = gate.Add<Listener>(), &inCrate = crate.Add<Listener>();

    Play(3);
    // Resting on the floor puts the centre at 0.5. Had the layer 11 box stopped the crate, or its
    // own layer 15 child touched the floor, it would rest at 1.5.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
    EXPECT_EQ(inGate.events, "enter exit ");
    // Only the beginning is compared, because further contacts may follow the landing.
    EXPECT_TRUE(inCrate.events.starts_with("enter exit landed ")) << inCrate.events;
}

TEST_F(PhysicsTest, ABodyIsShownEvenlyBetweenStepsAndGoesWhereItIsPut) {
    Object& ball = Object::Create("Ball");
    ball.Add<RigidBody>().SetVelocity({10, 0, 0});
    Play(0.1f);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Position().x;
        runtime.Step(0.007);
        // Each frame must show 10 * 0.007 = 0.07 of travel, whether or not a physics step fell
        // within it.
        EXPECT_NEAR(ball.Position().x - before, 0.07f, 0.001f);
    }
    ball.SetPosition({-50, 0, 0});
    Play(0.1f);
    // The velocity outlasts the move: 0.1 s at 10 leads from -50 to -49.
    EXPECT_NEAR(ball.Position().x, -49, 0.25f);
}

TEST_F(PhysicsTest, WheelsCarryDriveAndHoldOnASlope) {
    Floor().SetEuler({-15, 0, 5});
    RigidBody& cart = Cart();
    for (Wheel* wheel : wheels) wheel->brakeTorque = 10;
    Play(3);
    const Vec3 parked = cart.Self().Position();
    Play(5);
    EXPECT_LT(glm::distance(cart.Self().Position(), parked), 0.03f);
    // The hubs sit 0.5 below the centre and the wheels have radius 0.5, which makes 1. The ray
    // starts inside the cart's own box and so does not hit it.
    EXPECT_NEAR(Physics::Raycast({parked, -cart.Self().Up()}, 5).value().distance, 1, 0.03f);

    for (Wheel* wheel : wheels) {
        wheel->brakeTorque = 0;
        wheel->motorTorque = 0.7f;
    }
    Play(2);
    const float speed = glm::dot(cart.Velocity(), cart.Self().Forward());
    // For one kilogram the drive gives 4 * 0.7 / 0.5 = 5.6 and the slope takes about 2.54, so two
    // seconds from rest reach about 6.1.
    EXPECT_NEAR(speed, 2 * (4 * 0.7f / 0.5f - 9.81f * std::sin(15 * DegToRad)), 1);
    EXPECT_NEAR(wheels[0]->Rpm(), speed / (2 * Pi * 0.5f) * 60, 4);
}

}  // namespace
}  // namespace Engine
