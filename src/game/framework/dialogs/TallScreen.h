#pragma once

#include <vector>

#include "engine/canvas/Widget.h"
#include "engine/scene/Ref.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// Screens are laid out on wide screens, 720 units high. A taller one, such as 4:3, has more height to spare, and
/// content of a fixed height would float in bands of it. This is how far the part of the content that can grow (as long
/// as `growing`) grows to fill `room` beside the rest (`fixed`): at most `largest` times, and not at all when that
/// would hardly show.
float GrowthToFill(float room, float fixed, float growing, float largest);

/// Widgets whose heights grow alike into the spare height of a taller screen, from the heights they had when added.
class GrowingHeights {
public:
    void Add(Widget& widget);
    /// Their heights as they are now.
    float Current() const;
    /// Grows them so that beside `fixed` they fill `room`, as `GrowthToFill` allows.
    void Fill(float room, float fixed, float largest);

private:
    struct Grown {
        Ref<Widget> widget;
        float natural;
    };
    std::vector<Grown> _widgets;
    float _natural = 0;
};

}  // namespace QuorvalDI
