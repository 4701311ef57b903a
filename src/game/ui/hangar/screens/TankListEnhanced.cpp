#include "game/ui/hangar/screens/TankListEnhanced.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/ui/hangar/screens/SortTanksListItem.h"

namespace Quorval {

namespace {
const Registered<TankListEnhanced> registered;
}

void TankListEnhanced::Describe(Fields& fields) {
    fields.Required("scroller", _scroller);
    fields.Required("tankListItemPrefab", _tankListItemPrefab);
    fields.Required("sortTanksListItemPrefab", _sortTanksListItemPrefab);
    fields.Optional("rectCoef", _rectCoef);
    fields.Optional("sortPanelItemSize", _sortPanelItemSize);
}

void TankListEnhanced::SetData(TankList tanks) {
    _openedTanksCount = static_cast<int>(std::ranges::count_if(tanks, [](const TankRecord* tank) {
        const std::optional<TankLevel> level = TankLevel::Current(*tank);
        return level && level->IsOwned();
    }));
    _data = std::move(tanks);
    _data.insert(_data.begin(), nullptr);
    _scroller->SetSource(this);
    _scroller->Reload();
}

float TankListEnhanced::CellSize(int index) const {
    if (!_data[static_cast<std::size_t>(index)]) return _sortPanelItemSize;
    return _rectCoef * (_scroller->GetWidget().Size().y - _scroller->padding.Total().y);
}

Object& TankListEnhanced::MakeCell(RecyclingList& list, int index) {
    const TankRecord* tank = _data[static_cast<std::size_t>(index)];
    Object& cell = list.TakeCell(tank ? _tankListItemPrefab : _sortTanksListItemPrefab);
    if (!tank) {
        cell.Require<SortTanksListItem>().SetCounts(_openedTanksCount, CellCount() - 1);
        return cell;
    }
    cell.SetName(tank->tankPrefab + "Card");
    auto& card = cell.Require<TanksListItem>();
    card.InitData(*tank);
    card.OnItemClick = TankItemClick;
    return cell;
}

}  // namespace Quorval
