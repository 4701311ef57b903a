/*
 * Puts a tank on a small card, found either by its card item or by one of its upgrades, and
 * animates the card away. Each of the Init methods ends in the shared face's Show, and a lookup
 * that fails returns before it, so the previous content stays.
 */
#include "game/ui/shared/cards/TankItemPurchaseItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/framework/core/App.h"

namespace Quorval {

namespace {
const Registered<TankItemPurchaseItem> registered;
}

void TankItemPurchaseItem::Describe(Fields& fields) {
    _face.Describe(fields);
    fields.Required("group", _itemCanvasGroup);
    fields.Optional("rankLabel", RankLabel);
    fields.Optional("tankPower", TankPower);
}

void TankItemPurchaseItem::Init(const UserTankShopSlotRecord& record) {
    InitFromCardId(record.idItem, record.count);
}

void TankItemPurchaseItem::InitFromCardId(int cardId, int cardCount) {
    if (const TankRecord* tank = TankOfCard(cardId)) _face.Show(*tank, cardCount);
}

void TankItemPurchaseItem::InitFromUpgradeId(int tankUpgradeId) {
    const TankRecord* tank = App::Get<IDBDataService>().GetTankRecordByUpgradeId(tankUpgradeId);
    if (!tank) return Log::Warning("No tank has the level {}", tankUpgradeId);
    _face.Show(*tank, std::nullopt);
}

Tween TankItemPurchaseItem::StartFly(Vec3 endPosition, float duration, bool global) {
    // Starts from full opacity, whatever an earlier fade has left.
    _itemCanvasGroup->alpha = 1;
    _itemCanvasGroup->FadeTo(0, duration);
    Tweens::Scale(Self(), Vec3{0.5f}, duration);
    // A global end position is in world space, a local one is relative to the card's parent.
    const Tween move =
        global ? Tweens::Move(Self(), endPosition, duration) : Tweens::MoveLocal(Self(), endPosition, duration);
    // Fade, scale and move share one duration, and the move alone carries the destruction. The
    // callback uses `this`, so the card has to live until the move ends.
    return move.OnComplete([this] { Self().Destroy(); });
}

}  // namespace Quorval
