#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "game/framework/settings/ISettings.h"

namespace Engine {
class Fields;
class Template;
}  // namespace Engine

namespace Quorval {

/// One special offer: its goods, its time and the templates that show it.
struct OfferInfo {
    std::string name;
    int rank = 0;
    int priority = 0;
    int cardId = 0;
    int cardCount = 0;
    int chestId = 0;
    int moneyCount = 0;  ///< Coins.
    int goldCount = 0;   ///< Gems.
    int keyCount = 0;
    int timeInHours = 0;
    /// The "times the value" that the offer boasts.
    int multiplier = 0;
    Asset<Template> shopItemPrefab;
    Asset<Template> lobbyIconPrefab;
    Asset<Template> ScreenPrefab;
    /// Opened in its place until the player has taken a starter pack.
    Asset<Template> AlternativeScreenPrefab;
    /// When the offer began, in Unix seconds.
    int timeFromStart = 0;
    int buyedCount = 0;
    bool isTurnOn = false;
    bool canBuyOnce = false;

    void Describe(Fields& fields);
};

struct OffersSettings : ISettings {
    OfferInfo StarterPackOfferInfo;
    OfferInfo BegginerStarterPackOfferInfo;
    OfferInfo SuperStarterPackOfferInfo;
    std::vector<OfferInfo> RankOffersList;

    void Describe(Fields& fields);
};

}  // namespace Quorval
