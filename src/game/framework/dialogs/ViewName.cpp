#include "game/framework/dialogs/ViewName.h"

#include <array>

namespace QuorvalDI {

std::string_view ToString(ViewName view) {
    static constexpr std::array names{
        "ResultScreen",
        "BattleScreen",
        "GameScreen",
        "VersusScreen",
        "LookingForOpponentScreen",
        "HangarScreen",
        "InfoUpgradeScreen",
        "MainMenuPanel",
        "TopPanel",
        "ChooseSideScreen",
        "ChooseLevelScreen",
        "Alert",
        "EnterNameDialog",
        "LoadingScreen",
        "TankUpgradeScreen",
        "TankChooseScreen",
        "CasePreviewScreen",
        "CaseOpeningScreen",
        "RanksScreen",
        "MasteryScreen",
        "LevelUpScreen",
        "SkillTreeScreen",
        "SkillInfoUpgradeScreen",
        "ShopScreen",
        "LeaderboardScreen",
        "ShopCasePreviewScreen",
        "TankItemPurchaseScreen",
        "NotEnoughCoinsDialog",
        "MainMenuTutorialDialog",
        "TankSkillsInfoScreen",
        "WhatsNextScreen",
        "OfferScreen",
        "GameOptionsDialog",
        "RateUsDialog",
        "UserProfileScreen",
        "TrophyItemGetScreen",
        "NotEnoughGoldDialog",
        "StatsScreen",
        "ProfileDialog",
        "CrewInfoScreen",
        "InstantShopScreen",
        "SpawnDialog",
        "ArsenalScreen",
        "LevelsScreen",
        "DailyScreen",
    };
    static_assert(names.size() == ViewCount);
    return names.at(static_cast<size_t>(view));
}

}  // namespace QuorvalDI
