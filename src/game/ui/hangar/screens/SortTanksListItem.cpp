#include "game/ui/hangar/screens/SortTanksListItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/Sounds.h"
#include "game/ui/hangar/screens/TankOrder.h"

namespace Quorval {

namespace {

const Registered<SortTanksListItem> registered;

const char* SortKey(HangarTankSort sort) {
    switch (sort) {
        case HangarTankSort::Power: return "ids_tank_power";
        case HangarTankSort::Rarity: return "ids_rarity";
        case HangarTankSort::Class: return "ids_class";
        default: return "ids_rank";
    }
}

}  // namespace

void SortTanksListItem::Describe(Fields& fields) {
    fields.Required("tanksCountText", _tanksCountText);
    fields.Required("tanksSortText", _tanksSortText);
    fields.Required("sortButton", _sortButton);
}

void SortTanksListItem::onAppInitialized() {
    _sortButton->clicked.Connect(*this, &SortTanksListItem::OnSortClick);
    ShowSort();
}

void SortTanksListItem::SetCounts(int openedTanksCount, int totalTanksCount) {
    _tanksCountText->Set(Format("{0} / {1}", openedTanksCount, totalTanksCount));
}

void SortTanksListItem::OnSortClick() {
    Sounds::Play(Sounds::UITap);
    _playerDataService->SetCurrentSort(NextSort(_playerDataService->CurrentSort()));
    dispatch(NotificationType::HangarSortButtonClick);
    ShowSort();
}

void SortTanksListItem::ShowSort() {
    _tanksSortText->SetKey(SortKey(_playerDataService->CurrentSort()));
}

}  // namespace Quorval
