#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Keeps its object upright, with its back to the camera as a widget's is.
class Billboard : public Behaviour {
public:
    void OnLateUpdate() override {
        if (const Camera* camera = Camera::Main()) {
            Self().SetEuler({0, Heading(Self().Position() - camera->Self().Position()), 0});
        }
    }
};

namespace {
const Registered<Billboard> registered;
}

}  // namespace Quorval
