#pragma once

#include "engine/canvas/Group.h"
#include "game/ui/shared/cards/TankCardFace.h"

namespace Quorval {

struct UserTankShopSlotRecord;

/// The small card of a tank, for wherever cards are counted out or fly. An id that names no tank changes nothing.
class TankItemPurchaseItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Init(const UserTankShopSlotRecord& record);
    void InitFromCardId(int cardId, int cardCount);
    /// Shows no count.
    void InitFromUpgradeId(int tankUpgradeId);
    void HideCountText() { _face.HideCount(); }
    Group& ItemCanvasGroup() const { return *_itemCanvasGroup; }

    /// Moves, shrinks and fades, and then destroys the card. Whoever gives the returned move a completion of their own
    /// must destroy the card themselves.
    Tween StartFly(Vec3 endPosition, float duration, bool global);

    // Only the cards of offers have these.
    Ref<Text> RankLabel;
    Ref<Text> TankPower;

private:
    TankCardFace _face;
    Ref<Group> _itemCanvasGroup;
};

}  // namespace Quorval
