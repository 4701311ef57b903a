#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class HealthWidget;

/// The icon of a timed state, such as a stun, with its countdown.
class EnemyStateIndicator : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Starts or restarts the countdown. The name is that of a picture in Media/EnemyStateIcons.
    void Init(float seconds, std::string_view name, HealthWidget& owner);
    std::string_view IconName() const { return iconName; }

private:
    void OnUpdate() override;
    void UpdateIndicator();

    Ref<Image> icon;
    /// The time that has passed, and optionally the time that is left.
    Ref<Image> fillIcon;
    Ref<Image> fillBgIcon;
    Ref<Text> timerText;

    std::string iconName;
    float _totalTime = 0;
    float _time = 0;
    Ref<HealthWidget> _owner;
};

}  // namespace Quorval
