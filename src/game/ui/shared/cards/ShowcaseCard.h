#pragma once

#include "game/ui/shared/cards/TanksListItem.h"

namespace Quorval {

/// Fills a card that only shows which tank is meant: in full colour, without the player's own marks, and inert.
inline void ShowcaseCard(TanksListItem& card, const TankRecord& tank) {
    card.IsVersus = true;
    card.InitData(tank);
    card.SetOnlyView();
    card.HideLevelLabel();
    card.HideNewLabel();
}

}  // namespace Quorval
