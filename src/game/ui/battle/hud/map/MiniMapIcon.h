#pragma once

#include <vector>

#include "engine/canvas/Polyline.h"
#include "game/ui/battle/hud/map/MiniMap.h"
#include "game/ui/battle/hud/map/MiniMapCircle.h"

namespace Quorval {

/// An item's icon on the map's sheet. Its own object never turns, so what is drawn around it has north up.
class MiniMapIcon : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Attach(MiniMap& map, const MiniMapItem& item);
    Object* Target() const { return _target.Get(); }
    MiniMap& Map() const { return *_miniMap; }

    // Each does nothing on an icon that lacks the part.
    Widget* SetCircleArea(float radius);
    void SetNextCircleArea(float radius);
    void SetNextLine(std::vector<Vec2> points);

private:
    void OnLateUpdate() override;
    int Order() const override { return AfterCameraOrder + 1; }

    /// Takes the item's size, colour and picture.
    Ref<Image> graphic;
    /// Turns with the target's heading.
    Ref<Object> pointer;
    /// Stays upright on the screen, for a label.
    Ref<Object> upright;
    /// Out of sight, it waits at the rim.
    bool keepInView = false;
    /// It is drawn at the map's centre, wherever its target is.
    bool centred = false;
    Ref<Widget> CircleArea;
    Ref<MiniMapCircle> CircleNextArea;
    Ref<Polyline> NextLine;

    Ref<MiniMap> _miniMap;
    Ref<Object> _target;
};

}  // namespace Quorval
