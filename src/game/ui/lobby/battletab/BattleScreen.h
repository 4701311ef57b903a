#pragma once

#include <vector>

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/lobby/battletab/LobbyBoxItem.h"
#include "game/ui/lobby/ranks/MapItem.h"
#include "game/ui/shared/ranks/LevelItem.h"

namespace Quorval {

class CaseShopItemNew;
class ChestFlyAnimation;
class ILocaleService;
class IOffersService;
class IPlayerDataService;
class ITutorialService;
class IZandorMultiplayerService;
struct GameArenaRecord;

/// The lobby's first tab. It starts battles, and takes up what the last one left: a chest, a new rank or an offer.
class BattleScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    Button& BattleButton() const { return *_toBattleButton; }
    Button& CrewButton() const { return *_crewButton; }
    /// The chests that are sold for keys. They are made anew whenever the player's data changes.
    const std::vector<Ref<CaseShopItemNew>>& CaseLobbyItems() const { return _caseLobbyItems; }
    Quorval::ChestFlyAnimation& ChestFlyAnimation() const { return *chestFlyAnimation; }

    /// Until the screen's opening clip has ended.
    bool IsAnimationPlay = true;

private:
    void onAppInitialized() override;
    void OnStart() override { Self().SetSiblingIndex(0); }
    void OnMessage(std::string_view name) override;
    void SetButtonListeners() override;

    void UpdatePlayerData();
    void InitChests();
    void AddChestShopItem(int chestId);
    void InitMapItem();
    void InitCrews();
    void UpdateOffersView();
    void CheckRankTrophyNotification();

    void OnToBattleButtonClick();
    /// Null when there is none to draw.
    const GameArenaRecord* ChooseArena() const;
    void CheckForRoomToken();
    void TryToReturnToGame(AlertCloseResult answer);

    Routine AfterBattle();
    void FlyWonChest();
    void OnRankUp(int rank);
    Routine ShowStartUpOffer();
    void OnScreenClosed();
    void CheckRateUseDialogShowing();

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ITutorialService> _tutorialService{this};
    Inject<IZandorMultiplayerService> _zandorMultiplayerService{this};
    Inject<IOffersService> _offersService{this};
    Inject<ILocaleService> _localeService{this};

    Ref<Button> _toBattleButton;
    Ref<Button> _ratingButton;
    Ref<Button> _leaderboardButton;
    Ref<Button> _levelsButton;
    Ref<Button> _profileButton;
    Ref<Button> _crewButton;
    Ref<Button> _arenaButton;
    std::vector<Ref<LobbyBoxItem>> _boxItems;
    Asset<Template> _caseShopItemNewPrefab;
    Ref<Object> _caseShopItemNewContainer;
    Ref<Quorval::ChestFlyAnimation> chestFlyAnimation;
    Ref<MapItem> _mapItem;
    Ref<Object> _offerButtonHolder;
    Ref<Object> _trophyNotifyIcon;
    Ref<Object> _notifyIcon;
    Ref<Text> _crewCountText;
    Ref<Object> _crewBuyPlusOneLabel;
    Ref<Text> _playerNameText;
    Ref<Image> _playerLevelIcon;
    Ref<LevelItem> _levelItem;

    std::vector<Ref<CaseShopItemNew>> _caseLobbyItems;
};

}  // namespace Quorval
