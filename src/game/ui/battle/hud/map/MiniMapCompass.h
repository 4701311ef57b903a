#pragma once

#include "game/ui/battle/hud/map/MiniMap.h"

namespace Quorval {

/// Keeps the map turned to the heading of the object that it is on.
class MiniMapCompass : public Behaviour {
private:
    void OnStart() override { _miniMap = MiniMap::First(); }

    void OnLateUpdate() override {
        if (_miniMap) _miniMap->SetHeading(Self().Euler().y);
    }

    int Order() const override { return AfterCameraOrder - 1; }

    Ref<MiniMap> _miniMap;
};

}  // namespace Quorval
