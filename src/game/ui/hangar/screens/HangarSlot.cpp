#include "game/ui/hangar/screens/HangarSlot.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/shared/Wording.h"

namespace Quorval {

namespace {
const Registered<HangarSlot> registered;
}

void HangarSlot::Describe(Fields& fields) {
    fields.Optional("slotIndex", SlotIndex);
    fields.Required("hitZone", _hitZone);
    fields.Required("openedContainer", _openedContainer);
    fields.Required("closedContainer", _closedContainer);
    fields.Required("unlockText", _unlockText);
    fields.Required("arrow", _arrow);
    fields.Required("tankHolder", _tankHolder);
    fields.Required("tankIcon", _tankIcon);
    fields.Required("tankNameLabel", _tankNameLabel);
    fields.Required("tankLevelLabel", _tankLevelLabel);
    fields.Required("tankPowerLabel", _tankPowerLabel);
    fields.Required("rarityLight", _rarityLight);
    _classBadges.Describe(fields);
    fields.Required("progressBar", _progressBar);
}

void HangarSlot::onAppInitialized() {
    _hitZone->clicked.Connect(*this, &HangarSlot::OnSlotButtonClick);
    SetShown(_openedContainer, IsOpen());
    SetShown(_closedContainer, !IsOpen());
    _localeService->AddLoacalizedFieldAction(*_unlockText,
                                             [rank = RankToUnlock()] { return Worded("ids_rank_u_x", rank); });
}

bool HangarSlot::IsOpen() const {
    return SlotIndex < _playerDataService->SlotCount();
}

int HangarSlot::RankToUnlock() const {
    const PlayerRankRecord* rank = DBManager::playerRankTable().FindFirst(
        [this](const PlayerRankRecord& record) { return record.tankSlotCount == SlotIndex + 1; });
    return rank ? rank->id : 0;
}

void HangarSlot::ShowTank(const std::optional<TankLevel>& level) {
    SetShown(_tankHolder, level.has_value());
    if (!level) return;
    _tankIcon->SetPicture(TankPortrait(*level->tank));
    _tankNameLabel->Set(level->tank->tankName);
    _tankLevelLabel->Set(Format("{0}", level->Number()));
    _tankPowerLabel->Set(Format("{0}", level->Power()));
    _rarityLight->color = RarityColor(level->item->rarity).value_or(_rarityLight->color);
    _classBadges.Show(level->tank->idTankType);

    const std::optional<TankLevel> next = TankLevel::Next(*level->tank);
    SetShown(_progressBar, next && next->item->cardCost > 0);
    if (next) _progressBar->Set(next->CardsHeld(), next->item->cardCost);
}

void HangarSlot::OnSlotButtonClick() {
    if (OnSlotClick) OnSlotClick(SlotIndex);
}

}  // namespace Quorval
