/*
 * Shows one reward as a chest, a tank card or a single money row, and styles it by how far its
 * claim has come. Init stores a pointer to the record, so it must run before Claim and the record
 * must outlive the item. After a claim the state is read back from the player's data, so the look
 * follows what was really stored.
 */
#include "game/ui/shared/ranks/TrophyListItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/core/App.h"
#include "game/ui/shared/cards/MoneyListItem.h"
#include "game/ui/shared/cards/ShowcaseCard.h"
#include "game/ui/shared/cards/TanksListItem.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {
const Registered<TrophyListItem> registered;
}

void TrophyListItem::Describe(Fields& fields) {
    fields.Required("coins", _coins);
    fields.Required("gems", _gems);
    fields.Required("skillPoints", _skillPoints);
    fields.Required("keys", _keys);
    fields.Required("tankCard", _tankCard);
    fields.Required("chest", _chest);
    fields.Required("chestImage", _chestImage);
    fields.Required("chestName", _chestName);
    fields.Required("pointer", _pointer);
    fields.Required("group", _group);
    fields.Required("shine", _shine);
    fields.Required("checkMark", _checkMark);
    fields.Optional("unreachedAlpha", _unreachedAlpha);
    fields.Optional("collectedAlpha", _collectedAlpha);
}

void TrophyListItem::Init(const RaitingRewardRecord& record, bool showCounters) {
    _record = &record;
    Self().SetName(fmt::format("Trophy{}", record.id));
    _tankCard->Self().SetActive(false);
    _chest->SetActive(false);

    // Turns true with the first kind shown, and the rows after it are then switched off. A record
    // with 50 coins and 5 gems shows the coins only, and one with an item count shows no money
    // row.
    bool shown = record.addItemCount > 0;
    if (shown) ShowItem(showCounters);
    for (const auto& [row, amount] : {std::pair{_coins, record.addCoins},
                                      {_gems, record.addGems},
                                      {_skillPoints, record.addSkillPoints},
                                      {_keys, record.addKeys}}) {
        const bool chosen = !shown && amount > 0;
        row->Self().SetActive(chosen);
        if (chosen) row->SetMoneyCount(amount, showCounters);
        shown |= chosen;
    }
    // With no positive amount anywhere, the item is still tried, and its counter is asked for
    // whatever the caller chose.
    if (!shown) ShowItem(true);
    ShowStoredState();
}

// An id that names neither a chest nor a tank leaves both parts hidden, as Init set them.
void TrophyListItem::ShowItem(bool showCounters) {
    if (const ChestRecord* chest = DBManager::chestTable().GetRecordByIdItem(_record->idItem)) {
        _chest->SetActive(true);
        _chestName->SetKey(chest->name);
        _chestImage->LoadPicture(Chests::ResourcePath(*chest));
    } else if (const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(_record->idItem)) {
        _tankCard->Self().SetActive(true);
        _tankCard->IsBoxReward = true;
        ShowcaseCard(*_tankCard, *tank);
        _tankCard->SetCardsCount(_record->addItemCount, showCounters);
    }
}

void TrophyListItem::ShowStoredState() {
    SetState(UserDBManager::userRaitingReward().GetState(_record->id));
}

// With the default values a collected reward is drawn at 0.7, an unreached one at 0.5 and a
// waiting one at full strength. The pointer stays grey until the reward is collected.
void TrophyListItem::SetState(States state) {
    _state = state;
    _shine->SetActive(state == States::NotComplete);
    _checkMark->SetActive(state == States::Complete);
    _pointer->grey = state != States::Complete;
    _group->alpha = state == States::Complete ? _collectedAlpha : state == States::NotFound ? _unreachedAlpha : 1;
}

void TrophyListItem::HangBelow() {
    // The group's flip cancels the item's for whatever lies inside it, as -1 times -1 is 1, so the
    // contents stay upright. The flip multiplies the current scale, so a second call would undo
    // the first.
    for (Object* flipped : {&Self(), &_group->Self()}) flipped->SetLocalScale(flipped->LocalScale() * Vec3(1, -1, 1));
}

void TrophyListItem::Claim(ClaimPlace place) {
    Sounds::Play(Sounds::UITap);
    ClaimTrophy(*_record, place);
    // A claim that was turned down leaves the stored state alone, and the look with it.
    ShowStoredState();
}

void TrophyListItem::OnGetButtonClick() {
    if (App::Get<IPlayerDataService>().MainMenuTab == MainMenuTab::Levels) Claim(ClaimPlace::LevelsScreen);
}

}  // namespace Quorval
