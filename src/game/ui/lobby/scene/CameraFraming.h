#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Sets the field of view of the camera beside it so that the tank fits between the screens' side panels, whatever
/// the shape of the window.
class CameraFraming : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Eases out to make room for a screen with larger panels.
    bool wide = false;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    float Wanted() const { return wide ? wideFieldOfView : fieldOfView; }

    // Vertical, in a 16:9 window.
    float fieldOfView = 40;
    float wideFieldOfView = 46;

    float _shown = 0;
};

}  // namespace Quorval
