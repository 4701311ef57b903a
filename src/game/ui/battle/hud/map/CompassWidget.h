#pragma once

#include "engine/canvas/Widget.h"
#include "game/ui/battle/hud/ScreenPlacement.h"

namespace Quorval {

/// A strip of compass points that slides as the camera turns. They are the children of `marks`, clockwise from north.
class CompassWidget : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    int Order() const override { return AfterCameraOrder; }

    Ref<Widget> marks;
    float unitsPerDegree = 2.4f;
};

}  // namespace Quorval
