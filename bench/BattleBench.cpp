#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "bench/Bench.h"
#include "engine/core/Clock.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "tests/driver/Battle.h"

namespace {

using namespace Quorval;

constexpr int Tanks = 20;

/// Bare Bullet with as many of its own ten-wheeled vehicles, circling on rolling ground.
class PhysicsFloor {
public:
    PhysicsFloor() {
        for (int i = 0; i < Side * Side; ++i) {
            const int row = i / Side, column = i % Side;
            heights[i] = 2 * std::sin(float(column) * 0.3f) * std::cos(float(row) * 0.23f);
        }
        ground.setLocalScaling({4, 1, 4});
        world.addRigidBody(&bodies.emplace_back(0, nullptr, &ground));
        for (int i = 0; i < Tanks; ++i) {
            const int row = i / 5, column = i % 5;
            AddVehicle({float(column) * 60 - 120, 4, float(row) * 60 - 90});
        }
    }

    void Step() { world.stepSimulation(Clock::PhysicsStep, 0); }

private:
    static constexpr int Side = 129;
    static constexpr float Mass = 15000;

    void AddVehicle(const btVector3& position) {
        btVector3 inertia;
        hull.calculateLocalInertia(Mass, inertia);
        btRigidBody& body = bodies.emplace_back(Mass, nullptr, &hull, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), position));
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setDamping(0.2f, 0.2f);
        world.addRigidBody(&body);

        const btRaycastVehicle::btVehicleTuning tuning;
        btRaycastVehicle& vehicle = vehicles.emplace_back(tuning, &body, &raycaster);
        vehicle.setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 10; ++i) {
            const int axle = i / 2;
            const btVector3 hub(i % 2 ? 1.4f : -1.4f, -0.4f, float(axle - 2));
            vehicle.addWheel(hub, {0, -1, 0}, {-1, 0, 0}, 0.6f, 0.45f, tuning, i >= 8).m_maxSuspensionForce = 10 * Mass;
            vehicle.applyEngineForce(2500, i);
            vehicle.setSteeringValue(float(axle - 2) * 0.06f, i);
        }
        world.addAction(&vehicle);
    }

    std::vector<float> heights = std::vector<float>(Side * Side);
    btHeightfieldTerrainShape ground{Side, Side, heights.data(), -2.f, 2.f, 1, false};
    btBoxShape hull{{1.7f, 0.5f, 3.1f}};
    std::deque<btRigidBody> bodies;
    std::deque<btRaycastVehicle> vehicles;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
};

/// Nobody dies, so that the field stays full.
void KeepAlive() {
    for (TankDamageHandler* tank : Battle::Mode().DamageHandlers()) {
        tank->startHitPoints = 1'000'000;
        tank->SetHitPoints(tank->startHitPoints);
    }
}

/// A minute of battle with drawing off. The floor is stepped second by second in between, so that both figures see
/// the same load on the machine.
void Run() {
    constexpr int Seconds = 60;
    constexpr int StepsPerSecond = 50;
    Driver game{{.returningPlayer = true}};
    Battle::Enter(game);
    Battle::FillTheField(game);
    KeepAlive();
    game.Wait(20);

    PhysicsFloor floor;
    std::vector<double> battle, bare;
    for (int second = 0; second < Seconds; ++second) {
        KeepAlive();
        battle.push_back(Bench::Milliseconds([&] { game.Wait(1); }) / StepsPerSecond);
        bare.push_back(Bench::Milliseconds([&] {
                           for (int step = 0; step < StepsPerSecond; ++step) floor.Step();
                       }) /
                       StepsPerSecond);
    }
    Bench::Report("battle_tanks", static_cast<double>(Battle::Mode().Tanks().size()), "count");
    Bench::Report("battle_step_ms", Bench::Percentile(battle, 0.5), "ms");
    Bench::Report("physics_floor_ms", Bench::Percentile(bare, 0.5), "ms");
}

const Bench::Register registered{"battle", Run};

}  // namespace
