#include "game/framework/dialogs/TallScreen.h"

#include <algorithm>
#include <cmath>

namespace QuorvalDI {
namespace {

/// Less growth than this is not worth a change of look.
constexpr float LeastGrowth = 1.1f;
/// Heights closer than this to what they should be are left alone, so that nothing is laid out again every frame.
constexpr float HeightTolerance = 0.5f;

}  // namespace

float GrowthToFill(float room, float fixed, float growing, float largest) {
    if (growing <= 0) return 1;
    const float growth = std::min((room - fixed) / growing, largest);
    return growth < LeastGrowth ? 1 : growth;
}

void GrowingHeights::Add(Widget& widget) {
    const float natural = widget.Size().y;
    _widgets.push_back({widget, natural});
    _natural += natural;
}

float GrowingHeights::Current() const {
    float height = 0;
    for (const Grown& grown : _widgets) {
        if (grown.widget) height += grown.widget->Size().y;
    }
    return height;
}

void GrowingHeights::Fill(float room, float fixed, float largest) {
    const float growth = GrowthToFill(room, fixed, _natural, largest);
    for (const Grown& grown : _widgets) {
        const float height = grown.natural * growth;
        if (grown.widget && std::abs(grown.widget->Size().y - height) > HeightTolerance)
            grown.widget->SetHeight(height);
    }
}

}  // namespace QuorvalDI
