#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class ActiveAbilityTimer;

/// The row of timers for the abilities that are in effect.
class ActiveAbilityIndicator : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// An ability that takes no time gets no timer.
    void AddIndicator(float seconds, PicturePtr icon);
    void RemoveIndicator(ActiveAbilityTimer& timer);

private:
    Asset<Template> timerTemplate;
    Ref<Object> grid;
};

}  // namespace Quorval
