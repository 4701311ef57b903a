#pragma once

#include <functional>

#include "engine/canvas/Text.h"
#include "game/data/settings/OffersSettings.h"
#include "game/framework/Namespaces.h"
#include "game/framework/notifications/NotificationType.h"

/// The rules that the views of special offers share.
namespace Quorval::Offers {

bool HasCards(const OfferInfo& offer);

/// Grants all of the offer's goods or none, and marks a starter pack as taken. Then a chest is opened by `openChest`;
/// without one the goods fly to the top bar.
bool Take(OfferInfo& offer, NotificationType openChest);
/// Whether it is a starter pack that the player has had.
bool IsTakenStarterPack(const OfferInfo& offer);

/// Has the top bar fly in the goods of the offer last taken, unless that has been done.
void FlyTakenGoods();
/// Lets the battle tab go on with what waited for the offer's dialog.
void OnDialogClosed();

/// Keeps the time left in `text`, and calls `expired` when it has run out. An offer without a limit leaves it empty.
Routine TimerUpdateCo(Ref<Text> text, OfferInfo offer, std::function<void()> expired);

}  // namespace Quorval::Offers
