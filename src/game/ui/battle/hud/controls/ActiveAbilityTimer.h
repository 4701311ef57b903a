#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class ActiveAbilityIndicator;

/// Counts down an ability's effect. It goes when that ends, or the player's tank does.
class ActiveAbilityTimer : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Init(float seconds, PicturePtr picture, ActiveAbilityIndicator& owner);

private:
    void OnUpdate() override;

    Ref<Text> text;
    Ref<Image> icon;
    Ref<Image> iconTimer;

    float _timer = 0;
    float _timerStart = 0;
    Ref<ActiveAbilityIndicator> activeAbilityIndicator;
};

}  // namespace Quorval
