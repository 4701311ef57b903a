/*
 * Lists the identifiers by which views are requested, found and closed, with their count and their
 * text form.
 */
#pragma once

#include <string_view>

namespace QuorvalDI {

/// Every dialog and screen. The layout of a view is the object template "UI/Views/" + its name.
enum class ViewName {
    ResultScreen,
    BattleScreen,
    GameScreen,
    VersusScreen,
    LookingForOpponentScreen,
    HangarScreen,
    InfoUpgradeScreen,
    MainMenuPanel,
    TopPanel,
    ChooseSideScreen,
    ChooseLevelScreen,
    Alert,
    EnterNameDialog,
    LoadingScreen,
    TankUpgradeScreen,
    TankChooseScreen,
    CasePreviewScreen,
    CaseOpeningScreen,
    RanksScreen,
    MasteryScreen,
    LevelUpScreen,
    SkillTreeScreen,
    SkillInfoUpgradeScreen,
    ShopScreen,
    LeaderboardScreen,
    ShopCasePreviewScreen,
    TankItemPurchaseScreen,
    NotEnoughCoinsDialog,
    MainMenuTutorialDialog,
    TankSkillsInfoScreen,
    WhatsNextScreen,
    OfferScreen,
    GameOptionsDialog,
    RateUsDialog,
    UserProfileScreen,
    TrophyItemGetScreen,
    NotEnoughGoldDialog,
    StatsScreen,
    ProfileDialog,
    CrewInfoScreen,
    InstantShopScreen,
    SpawnDialog,
    ArsenalScreen,
    LevelsScreen,
    DailyScreen,
};

// Holds while DailyScreen is last and no enumerator has an explicit value: it is number 44, so the
// count is 45. A view appended after it must replace it here, or the count falls short.
inline constexpr int ViewCount = static_cast<int>(ViewName::DailyScreen) + 1;

std::string_view ToString(ViewName view);

}  // namespace QuorvalDI
