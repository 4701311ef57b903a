#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A ring of points: as wide as the gun's spread, and lit as far as its reload has come.
class SpreadCrosshair : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void DrawPoints();

    float Scale = 0;
    float FillAmount = 0;

private:
    struct Point {
        Ref<Image> image;
        Vec2 offset;
    };

    /// After the dashboard has set this frame's values.
    int Order() const override { return 20; }
    void OnLateUpdate() override;

    Asset<Template> _pointTemplate;
    int _pointsCount = 20;
    float _radius = 50;
    float _pointsScaleMultiplier = 0.2f;

    /// In the order in which they light up: clockwise, ending at the top.
    std::vector<Point> _pointsList;
};

}  // namespace Quorval
