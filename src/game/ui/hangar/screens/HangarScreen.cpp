#include "game/ui/hangar/screens/HangarScreen.h"

#include "engine/scene/Fields.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IPlayerDataService.h"

namespace Quorval {

namespace {
const Registered<HangarScreen> registered;
}

void HangarScreen::Describe(Fields& fields) {
    TankScreen::Describe(fields);
    fields.Required("tankListEnhanced", _tankListEnhanced);
}

void HangarScreen::onAppInitialized() {
    TankScreen::onAppInitialized();
    _playerDataService->MainMenuTab = MainMenuTab::Hangar;
    dispatch(NotificationType::SwitchToHangarCamera);
    ChosenTank() = _playerDataService->TankRecordsDataList().front();
    _tankListEnhanced->TankItemClick = ChooseOnClick();
    subscribe(NotificationType::HangarSortButtonClick, &HangarScreen::DrawList);
    Open();
}

void HangarScreen::DrawList() {
    TankList& tanks = _playerDataService->HangarSortedTankList;
    tanks = HangarOrder(_dbDataService->GetTankList(TankPlaceTypes::Hangar), _playerDataService->CurrentSort(),
                        _playerDataService->Rank());
    Choose(ChosenTank() || tanks.empty() ? ChosenTank() : tanks.front());
    Run(FillList());
}

/// A frame late, so that no cell is reused in the middle of its own click.
Routine HangarScreen::FillList() {
    co_await NextFrame();
    _tankListEnhanced->SetData(_playerDataService->HangarSortedTankList);
}

const TankRecord*& HangarScreen::ChosenTank() {
    return _playerDataService->HangarTankRecord;
}

}  // namespace Quorval
