/*
 * Sets copies of a template round a circle, then on each late update moves, sizes and fades them
 * by the public scale and fill. The points are made on the first update that finds none, and
 * DrawPoints can be called again to rebuild them.
 */
#include "game/ui/battle/hud/controls/SpreadCrosshair.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Quorval {

namespace {
const Registered<SpreadCrosshair> registered;
}

void SpreadCrosshair::Describe(Fields& fields) {
    fields.Required("pointTemplate", _pointTemplate);
    fields.Optional("pointsCount", _pointsCount);
    fields.Optional("radius", _radius);
    fields.Optional("pointsScaleMultiplier", _pointsScaleMultiplier);
}

void SpreadCrosshair::DrawPoints() {
    Self().DestroyChildren();
    _pointsList.clear();
    for (int n = _pointsCount - 1; n >= 0; --n) {
        // Of 20 points the first, n = 19, stands at 72 degrees, just right of the top, and n = 0
        // at 90, the top itself.
        const float angle = 2 * Pi * static_cast<float>(n) / static_cast<float>(_pointsCount) + Pi / 2;
        Image& image = Instantiate(_pointTemplate, &Self()).Require<Image>();
        _pointsList.push_back({image, Vec2{std::cos(angle), std::sin(angle)} * _radius});
    }
}

void SpreadCrosshair::OnLateUpdate() {
    if (_pointsList.empty()) DrawPoints();
    float visited = 0;
    for (const auto& [image, offset] : _pointsList) {
        image->Self().SetLocalPosition({offset * Scale, 0});
        // Points grow more slowly than the ring: with the default multiplier, scale 1 gives size 1
        // and scale 2 gives 1.2.
        image->Self().SetLocalScale(Vec3{Scale * _pointsScaleMultiplier + 0.8f});
        image->color.a = visited++ / static_cast<float>(_pointsCount) > FillAmount ? 0.3f : 1;
    }
}

}  // namespace Quorval
