#pragma once

#include <vector>

#include "engine/canvas/Group.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class TanksListItem;
struct TankRecord;

/// The tanks and arenas that open at one rank, side by side.
class RankUnlocks : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Show(int rank);
    /// The tank whose card is at that screen point, or null.
    const TankRecord* TankAt(Vec2 point) const;
    Group& Fader() const { return *_group; }

private:
    Ref<Group> _group;
    /// Hidden when the rank opens nothing.
    Ref<Object> _holder;
    Ref<Object> _container;
    Asset<Template> _cardTemplate;
    Asset<Template> _arenaTemplate;
    /// A longer row is scaled down.
    float _maxWidth = 900;

    std::vector<Ref<TanksListItem>> _cards;
};

}  // namespace Quorval
