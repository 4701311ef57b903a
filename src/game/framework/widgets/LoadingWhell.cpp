/*
 * Starts one endless tween on the wheel and needs no update of its own.
 */
#include "game/framework/widgets/LoadingWhell.h"

#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {
const Registered<LoadingWhell> registered;
}

void LoadingWhell::Describe(Fields& fields) {
    fields.Optional("rotationTime", _rotationTime);
    fields.Required("wheel", _wheel);
}

void LoadingWhell::OnStart() {
    // Each round is a full circle, so the next begins at the same angle, and linear easing keeps
    // the speed even across the join.
    Tweens::RotateBy(*_wheel, {0, 0, -360}, _rotationTime).With(Ease::Linear).Loop(-1);
}

}  // namespace QuorvalDI
