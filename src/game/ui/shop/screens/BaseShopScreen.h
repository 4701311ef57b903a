#pragma once

#include "game/data/types/LobbyTypes.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class BankShopItem;
class CaseShopItemNew;
class IOffersService;
class IPlayerDataService;
struct OfferInfo;
struct PlayerRankRecord;
struct ShopBundle;

/// What the three shop screens share: laying out each kind of goods in a container, and selling it.
class BaseShopScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

protected:
    // Each of these adds to what is in the container.
    void AddKeyBundles(Object& container);
    void AddGemBundles(Object& container);
    void AddExchanges(Object& container);
    void AddFreeChest(Object& container);
    void AddPricedChests(Object& container);
    /// Returns whether any of the slots holds an offer.
    bool AddCardSlots(Object& container, int slotCount);
    static void AddOffer(Object& container, const OfferInfo& offer);

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<IOffersService> _offersService{this};

private:
    void AddBundles(Object& container, const std::vector<ShopBundle>& bundles, const Asset<Template>& item);
    void AddChest(Object& container, int chestId, bool isFree);
    const PlayerRankRecord* Rank() const;

    void TakeBundle(const ShopBundle& bundle, Object& button);
    void Exchange(BankShopItem& item);
    void OnChestBuyItem(CaseShopItemNew& item);
    void TakeFreeChest(const CaseShopItemNew& item);

    Asset<Template> _bundleItem;
    /// Without one, keys use the bundle item.
    Asset<Template> _keyBundleItem;
    Asset<Template> _exchangeItem;
    Asset<Template> _slotItem;
    Asset<Template> _chestItem;
};

}  // namespace Quorval
