#pragma once

#include "engine/canvas/Group.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class MiniMapIcon;

/// Shows an enemy's icon only while that enemy's health widget is showing.
class MiniMapIconHider : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnShow(Object* tank);
    void OnHide(Object* tank);

    Ref<Group> _iconCanvasGroup;
    float _hideSpeed = 1;
    float _showSpeed = 1;
    bool _isEnemy = false;

    Ref<MiniMapIcon> _iconItem;
};

}  // namespace Quorval
