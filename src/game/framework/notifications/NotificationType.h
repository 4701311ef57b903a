#pragma once

namespace QuorvalDI {

/// Everything that travels on the notification bus. The comment on a member lists the values sent with it, in order,
/// with optional ones in brackets; a member without a comment carries nothing.
enum class NotificationType {
    Null = 0,
    LoggedIn = 1,
    LoggedOut = 2,
    /// ShowAlertNotificationParams
    ShowAlert = 3,
    /// UIBlockingNotificationParams, or nothing
    UIBlockingOperationStart = 4,
    /// UIBlockingNotificationParams, or nothing
    UIBlockingOperationEnd = 5,
    /// ShowDialogNotificationParams
    ShowDialog = 6,
    /// CloseDialogNotificationParams
    CloseDialog = 7,
    ShowGameResult = 8,
    ShowGameScreen = 9,
    HideGameScreen = 10,
    LobbyRequested = 11,
    DailyBonusGameStart = 12,
    DailyBonusGameEnd = 13,
    // 14 and 15 are reserved.
    InboxRefreshed = 16,
    GameAd = 17,
    ShakeCamera = 18,
    SwitchToLobbyCamera = 19,
    SwitchToHangarCamera = 20,
    SwitchToMastery = 21,
    InGameNotify = 22,
    NewInGameNotification = 23,
    /// the BaseDamageHandler whose hit points changed
    HealthPointsChange = 24,
    /// the outlined Object
    ObjectOutlined = 25,
    /// the new BaseDamageHandler
    DamageHandlerCreated = 26,
    /// capture point [, bool inside, int team]
    UpdateCapturePoint = 27,
    /// std::vector<int>: the scores of the two sides
    UpdatePlayerScore = 28,
    /// source Object, target Object, int damage [, Vec3 hit, bool critical, bool reduced by distance]
    DamageTarget = 29,
    /// tank Object, float speed
    UpdateActualTankSpeed = 30,
    /// tank Object, float steering change
    UpdateSteerInput = 31,
    /// tank Object, float gun elevation change
    UpdateElevatorInput = 32,
    /// tank Object
    PlayerFire = 33,
    /// int side
    StartGameWithSide = 34,
    /// int slot index
    ChangePlayerTankForSlot = 35,
    /// const ChestRecord*
    OpenContainerFromLobby = 36,
    /// const ChestRecord*
    OpenContainerFromShop = 37,
    StartTankItemDrag = 38,
    /// Vec2 pointer position
    EndTankItemDrag = 39,
    ScrollHangarItems = 40,
    /// int tank upgrade id to place in a hangar slot
    UseInfoUpgrade = 41,
    UpdateHangarItems = 42,
    /// the enemy's Object
    ShowEnemyHealthWidget = 43,
    /// the enemy's Object
    HideEnemyHealthWidget = 44,
    UpdateCaseSlots = 45,
    /// const ChestRecord*
    CaseOpeningAnimationStart = 46,
    CaseOpeningRewardCardAnimationEnd = 47,
    CaseOpeningAnimationNextStepStart = 48,
    CaseOpeningAnimationNextStepEnded = 49,
    ResultDialogRewardShow = 50,
    /// std::string text [, Color]
    UniversalNotification = 51,
    PlayerCaptureThePoint = 52,
    /// Quat rotation
    SetTargetSpreadRandomRotation = 53,
    /// int team, int tank upgrade id [, bool destroyed by us]
    EnemyTankDestroyed = 54,
    /// int, int
    PlayerTankDestroyed = 55,
    /// the values of the EnemyTankDestroyed it follows
    EnemyTankDestroyedAddPoints = 56,
    ChangedSelectedLevelId = 57,
    ShowNextRankInRankUpAnimation = 58,
    RankUpAnimationPreEnd = 59,
    UpdateSkills = 60,
    /// the SkillItem
    ShowUpdateSkillFx = 61,
    GiveRandomBoxCheat = 62,
    KillEnemyTankCheat = 63,
    KillPlayerTankCheat = 64,
    MoveTopTopPanel = 65,
    MoveTopMainMenuPanel = 66,
    RankUpAnimationEnd = 67,
    SwitchToShop = 68,
    HangarDeckChanged = 69,
    RedrawTankModels = 70,
    MainMenuReturnFromCaseOpening = 71,
    /// the tank's Object
    TankCreated = 72,
    /// int rating
    BackendUpdateRating = 73,
    /// std::string player name
    BackendUpdateName = 74,
    /// std::string avatar address
    BackendUpdateAvatarUrl = 75,
    ShopTankListUpdate = 76,
    /// MissionTargetTypes
    MissionTargetComplete = 77,
    /// FlyResourcesVO
    StartFlyCoins = 78,
    /// FlyResourcesVO
    StartFlyGems = 79,
    /// FlyResourcesVO
    StartFlySP = 80,
    /// FlyResourcesVO
    StartFlyXP = 81,
    OpenBankShopMenu = 82,
    /// ShowAlertNotificationParams
    ShowNotEnoughCoins = 83,
    CloseAllDialogsInMainMenu = 84,
    NewTankListUpdate = 85,
    RevertFromTopTopPanel = 86,
    StartMainMenuTutorial = 87,
    ShowNextStepMainMenuTutorial = 88,
    UpdateNotifyIcons = 89,
    ShowNotifyForTankShopTab = 90,
    /// the SkillItem
    ShowUpdateCommonSkillFx = 91,
    TryShowChestFlyAnimation = 92,
    UpdateOffersView = 93,
    PlayUIResultScreenSound = 94,
    PlayerLostThePoint = 95,
    SaveOffersOptions = 96,
    FlyResourcesAnimationEnd = 97,
    TurnOffUI = 98,
    TurnOnUI = 99,
    RankScreenDisableScroll = 100,
    /// the behaviour that was pressed
    TurnOffAllPointerDownFields = 101,
    /// FlyResourcesVO
    StartFlyCards = 102,
    HideUI = 103,
    ShowUI = 104,
    LanguageChanged = 105,
    /// trigger, behaviour, std::string text
    AttachCapturePointIndicator = 106,
    RequestAttachCapturePointIndicator = 107,
    ContinueToPurchasingResultDialogCase = 108,
    DecrementCoinsInTopPanelForLevel = 109,
    SpectatorMode = 110,
    /// int killer id, int victim id
    KillMessage = 111,
    ChangePlayerTankForSlotLocked = 112,
    UpdateCrewInfo = 113,
    HangarSortButtonClick = 114,
    /// FlyResourcesVO
    StartFlyKeys = 115,
    /// int player id, int series count
    KillSeriesMessage = 116,
    /// the Object that was outlined
    ObjectOutlinedAbort = 117,
    /// float seconds, std::string icon name
    AddPlayerIndicator = 118,
    /// int team
    TryGetTeamFromMasterClient = 119,
    /// int team
    GetTeamFromMasterClient = 120,
    /// the player's PlayerGameInfo, or nothing
    PlayerGameInfoUpdate = 121,
    /// GamePhase, winner, end type
    SetGamePhase = 122,
    SwitchToArsenalCamera = 123,
    SwitchToLevels = 124,
    OpenLevelsMenu = 125,
    /// PlayerGameInfo, GearTypes, ItemRarity
    UpdateGearBelt = 126,
    /// ShowPickupTankInfoNotificationParams
    PickupTankInfoWidget = 127,
    UpdateSelectedTank = 128,
    SwitchToDaily = 129,
    /// effect (name or EffectTypes), Color or int
    PlayFXFromPickup = 130,
};

}  // namespace QuorvalDI
