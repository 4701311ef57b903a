#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/dialogs/TallScreen.h"
#include "game/ui/shop/screens/BaseShopScreen.h"
#include "game/ui/shop/screens/ShopOfferTab.h"

namespace Quorval {

class ILocaleService;

/// A shop that is a tab of the lobby. It draws the goods for which its layout names a container, keeps the card shop's
/// period going and lists the current offers.
class LobbyShopScreen : public BaseShopScreen {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

    void DrawOffers(std::vector<const OfferInfo*> offers);

protected:
    /// `announcement` tells the lobby which tab has opened.
    explicit LobbyShopScreen(NotificationType announcement) : _announcement(announcement) {}

private:
    void onAppInitialized() override;
    void OnStart() override { Self().SetSiblingIndex(0); }
    void OnUpdate() override;

    void DrawTanks();
    void FillTheHeight();

    Inject<ILocaleService> _localeService{this};

    NotificationType _announcement;
    Ref<Object> _keysContainer;
    Ref<Object> _tanksContainer;
    Ref<Object> _bankContainer;
    Ref<Object> _exchangeContainer;
    Ref<Text> _tanksTimerText;
    /// Shown when the player owns no tank that the card shop could serve.
    Ref<Object> _noCardsHint;
    Ref<ShopOfferTab> _firstOfferTab;
    Ref<ShopOfferTab> _offerTab;
    Ref<Object> _offersDescription;
    std::vector<Ref<Object>> _offerTabCopies;
    /// The scrolling view of the goods, and those of its rows that grow on a taller screen.
    Ref<Widget> _shelves;
    std::vector<Ref<Widget>> _growingShelves;
    /// How far they grow at most: the cards of gems get about the shape of the tank cards, and those taller still no
    /// more. A row of tank cards may grow further, their portraits standing upright.
    float _largestShelfGrowth = 1.3f;
    GrowingHeights _shelfHeights;
};

/// Keys, gems and coins.
class ShopScreen : public LobbyShopScreen {
public:
    ShopScreen() : LobbyShopScreen(NotificationType::SwitchToShop) {}
};

/// The free chest and the tank cards.
class DailyScreen : public LobbyShopScreen {
public:
    DailyScreen() : LobbyShopScreen(NotificationType::SwitchToDaily) {}
};

}  // namespace Quorval
