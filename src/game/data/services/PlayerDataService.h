/*
 * Declares the service that stands between the screens and the player's tables. The public part
 * answers the interface, mostly by forwarding to the current profile, and the private part holds
 * the start-up, cloud choice and alert steps. Between calls it keeps only the injected services,
 * the bound handlers, one flag and the inherited hand-off fields; the balances and the name stay
 * in the profile.
 */
#pragma once

#include "engine/scene/Signal.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/types/MissionTypes.h"
#include "game/framework/core/Service.h"

namespace Quorval {

// Forward declarations suffice here; the source file includes the full types.
class IBackendService;
class IDBDataService;
class ILocaleService;
class ILocalNotificationService;
class IOffersService;
struct GameSettings;
struct UserRecord;

/// Serves the player's data to the screens, makes the grants of a first run and asks about the cloud profile.
class PlayerDataService : public Service, public IPlayerDataService {
public:
    using InjectionAlias = IPlayerDataService;

    // Defined in the source file, where the types declared above are complete.
    PlayerDataService();
    ~PlayerDataService() override;

    void initialize(INotificationDispatcher& dispatcher) override;
    using Service::Run;
    // An override alone would hide the base's overload that starts a routine. The
    // using-declaration keeps `Run(WaitForSubscribe())` valid.
    void Run() override;

    int Rank() const override;
    int Rating() const override;
    int Coins() const override;
    int Gems() const override;
    int Keys() const override;
    int SkillPoints() const override;

    std::string PlayerName() const override;
    void SetPlayerName(const std::string& name) override;
    std::string BackendId() const override;
    void SetBackendId(const std::string& id) override;
    int SelectedIdLevel() const override;
    void SetSelectedIdLevel(int idLevel) override;
    HangarTankSort CurrentSort() const override;
    void SetCurrentSort(HangarTankSort sort) override;
    int CompletedTutorialStages() const override;
    void MarkProfileCheckedOnServer() override;

    int SlotCount() const override;
    int CurrentDeck() const override;
    void SetCurrentDeck(int deck) override;
    std::vector<int> TankList() const override;
    std::vector<const TankRecord*> TankRecordsDataList() const override;
    void SetPlayerTankToSlot(int tankUpgradeId, int slot) override;
    // Selecting the deck that is already current is what copies it again.
    void CheckNewSlots() override { SetCurrentDeck(CurrentDeck()); }
    std::vector<int>& NewTanksList() override;

    int CrewCount() const override;
    int MaxCrewCount() const override;
    const ItemRecord* ItemCrew() const override;

    void AddResource(MoneyType type, int count, IncomeMoneyReasons reason) override;
    void AddItemToInventory(int itemId, int count, IncomeItemReasons reason) override;
    void GrantChestRewards(const std::vector<ItemData>& rewards, IncomeMoneyReasons moneyReason,
                           IncomeItemReasons itemReason) override;
    bool IsEnough(Price price, bool showDialog) override;
    bool IsEnoughSkillPoints(int skillPoints, bool showDialog) override;

    void AddPlayerDataBinding(Behaviour& owner, PlayerDataHandler handler) override;
    void RemovePlayerDataBinding(Behaviour& owner) override;
    void UpdatePlayerData(bool instant) override;

    void RemoveAndSetLocalNotifications() override;

private:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    Routine WaitForSubscribe();
    void CountLaunch();
    void GrantStartCards();
    // Changes the current deck as it goes, so the caller has to select the wanted one afterwards.
    void PutIntoAllDecks(int idCardItem);
    void OnMissionTargetComplete(MissionTargetTypes type);
    void OnSaveFailed();

    Routine CheckUserProfile();
    void OnSelectNewProgress();
    // Ends by calling `OnSelectNewProgress`, which holds the steps common to both choices.
    void OnSelectOldProgress();

    Inject<IBackendService> _backendService{this};
    Inject<IDBDataService> _dbDataService{this};
    Inject<GameSettings> _gameSettings{this};
    Inject<ILocalNotificationService> _localNotificationService{this};
    Inject<ILocaleService> _localeService{this};
    Inject<IOffersService> _offersService{this};
    // Carries the `instant` argument of `UpdatePlayerData` to the handlers.
    Signal<bool> PlayerDataBinding;
    // True from the first failed save until its alert is closed.
    bool _saveFailureShown = false;
};

}  // namespace Quorval
