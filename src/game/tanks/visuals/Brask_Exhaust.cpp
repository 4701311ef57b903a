#include "engine/core/Clock.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/tanks/chassis/Brask_TankController.h"

namespace Quorval {

/// Smoke from an exhaust pipe: a wisp at idle, more on the gas, and a dark cough as the gas goes down.
class Brask_Exhaust : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields.Required("rate", rate);
        fields.Required("size", size);
        fields.Required("speed", speed);
        fields.Required("burstParticles", burstParticles);
        fields.Optional("burstSeconds", burstSeconds);
    }

    void OnCreate() override {
        tank = Self().GetAbove<Brask_TankController>();
        particles = Self().Require<ParticleSystem>();
    }

    void OnUpdate() override {
        constexpr float TopSmokingSpeed = 150;
        const bool smoking = tank && tank->engineRunning && tank->speed < TopSmokingSpeed;
        const bool onGas = smoking && tank->_gasInput() > 0.1f;
        secondsOnGas = onGas ? secondsOnGas + Clock::Delta() : 0;
        particles->emitting = smoking;
        particles->rate = rate[onGas];
        particles->size = {size[onGas]};
        particles->speed = {speed[onGas]};
        burstParticles->emitting = onGas && secondsOnGas < burstSeconds;
    }

private:
    // At idle, and on the gas.
    Vec2 rate{0};
    Vec2 size{0};
    Vec2 speed{0};
    Ref<ParticleSystem> burstParticles;
    float burstSeconds = 0.5f;

    Ref<Brask_TankController> tank;
    Ref<ParticleSystem> particles;
    float secondsOnGas = 0;
};

namespace {
const Registered<Brask_Exhaust> registered;
}

}  // namespace Quorval
