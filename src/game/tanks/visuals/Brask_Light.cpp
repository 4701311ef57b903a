#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"
#include "game/tanks/chassis/Brask_TankController.h"

namespace Quorval {

/// Shows the beam on its object while the tank's headlights are on.
class Brask_Light : public Behaviour {
public:
    void OnCreate() override {
        tank = Self().GetAbove<Brask_TankController>();
        beam = Self().Require<ModelRenderer>();
    }

    void OnUpdate() override { beam->SetEnabled(tank && tank->headLightsOn); }

private:
    Ref<Brask_TankController> tank;
    Ref<ModelRenderer> beam;
};

namespace {
const Registered<Brask_Light> registered;
}

}  // namespace Quorval
