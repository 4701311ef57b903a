#pragma once

#include "game/ui/battle/hud/map/MiniMap.h"

namespace Quorval {

class MiniMapIcon;

/// Puts an icon for an object of the arena on the map. Item and icon both go when that object does.
class MiniMapItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // These are read when the icon is made, in the item's first frame.
    /// The item's own object unless set.
    Ref<Object> target;
    float size = 15;
    Color iconColor;
    bool interactable = false;
    PicturePtr icon;
    MiniMapEffect effect = MiniMapEffect::None;

protected:
    virtual MiniMapIcon& CreateIcon(MiniMap& map);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    Asset<Template> iconTemplate;
    Ref<MiniMapIcon> _createdIcon;
};

}  // namespace Quorval
