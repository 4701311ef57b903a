#pragma once

#include "engine/canvas/controls/RecyclingList.h"
#include "game/ui/hangar/screens/TankOrder.h"
#include "game/ui/shared/cards/TanksListItem.h"

namespace Quorval {

/// Feeds the hangar's recycling list: the sort header, and then a card for each tank.
class TankListEnhanced : public Behaviour, public ListSource {
public:
    void Describe(Fields& fields) override;
    /// Also scrolls back to the start.
    void SetData(TankList tanks);

    TanksListItem::ClickAction TankItemClick;

private:
    int CellCount() const override { return static_cast<int>(_data.size()); }
    float CellSize(int index) const override;
    Object& MakeCell(RecyclingList& list, int index) override;

    Ref<RecyclingList> _scroller;
    Asset<Template> _tankListItemPrefab;
    Asset<Template> _sortTanksListItemPrefab;
    /// A card's width as a share of its height.
    float _rectCoef = 0.8f;
    float _sortPanelItemSize = 300;

    /// Null stands for the header.
    TankList _data;
    int _openedTanksCount = 0;
};

}  // namespace Quorval
