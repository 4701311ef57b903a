/*
 * Fills the profile page from the player data service, the user record and the tank tables. Init
 * does all the drawing and runs at start and again after a name change, so whatever it calls must
 * cope with being repeated. ShowCollection and ShowBattleTanks both order their tanks through
 * ByPower, the first to total the owned ones and the second to pick which cards to show. A new
 * name comes from EnterNameDialog, whose callback leads back to Init.
 */
#include "game/ui/lobby/profile/ProfileDialog.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/lobby/profile/EnterNameDialog.h"
#include "game/ui/shared/cards/TanksListItem.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {

const Registered<ProfileDialog> registered;

constexpr std::size_t MostBattleTanks = 5;

/// The player's own level of each tank, the most powerful first.
std::vector<TankLevel> ByPower(const std::vector<const TankRecord*>& tanks) {
    std::vector<TankLevel> levels;
    for (const TankRecord* tank : tanks) {
        // Null records and tanks without a current level are dropped, so the result can be shorter
        // than the input and callers test it for being empty.
        if (const auto level = tank ? TankLevel::Current(*tank) : std::nullopt) levels.push_back(*level);
    }
    // The stable sort keeps tanks of equal power in the order they came in.
    std::ranges::stable_sort(levels, std::greater{}, &TankLevel::Power);
    return levels;
}

}  // namespace

void ProfileDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("changeNameButton", _changeNameButton);
    fields.Required("expBar", _expBar);
    fields.Required("levelText", _playerLevelText);
    fields.Required("expText", _playerExpText);
    fields.Required("nameText", _playerNameText);
    fields.Required("rankItem", _rankItem);
    fields.Required("ratingText", _ratingText);
    fields.Required("bestRatingText", _bestRatingText);
    fields.Required("winsText", _winsCountText);
    fields.Required("tanksDestroyedText", _tanksDestroyedCountText);
    fields.Required("bestPlaceText", _bestLeaderboardPlaceText);
    fields.Required("collectionPowerText", _collectionPower);
    fields.Required("strongestTank", _powerfullTank);
    fields.Required("cardTemplate", _cardTemplate);
    fields.Required("tankListContainer", _tankListContainer);
    fields.Required("noBattlesNotice", _noBattlesNotice);
}

void ProfileDialog::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    OnTap(_changeNameButton, &ProfileDialog::OnChangeNameClick);
}

void ProfileDialog::Init() {
    const UserRecord& profile = UserDBManager::user().Current();
    const int rank = _playerDataService->Rank();
    const int rating = _playerDataService->Rating();
    const Ranks::Span span = Ranks::SpanOf(rank);
    _playerExpText->Set(span.Caption(rating));
    // The bar and the caption use the same rank span, so they describe the same stretch of rating.
    _expBar->fillAmount = span.Share(rating);
    _playerLevelText->Set(std::to_string(rank));
    _playerNameText->SetLiteral(_playerDataService->PlayerName());
    _rankItem->SetRank(rank);

    _ratingText->Set(std::to_string(rating));
    _bestRatingText->Set(std::to_string(profile.maxPlayerRaiting));
    _winsCountText->Set(std::to_string(profile.winCount));
    _tanksDestroyedCountText->Set(std::to_string(profile.destroyEnemyTankCount));
    const int best = profile.maxLeaderBoardPosition;
    // Positions are stored from zero: a stored 0 is shown as "1", and the marker for no position
    // as "-".
    _bestLeaderboardPlaceText->Set(best == UserRecord::NoLeaderBoardPosition ? "-" : std::to_string(best + 1));
    ShowCollection();
    ShowBattleTanks();
}

void ProfileDialog::ShowCollection() {
    std::vector<TankLevel> owned = ByPower(App::Get<IDBDataService>().GetTankList(TankPlaceTypes::Arsenal));
    // The list can hold tanks the player doesn't own, and they must go before the powers are
    // summed. Erasing keeps the order, so the front is still the strongest.
    std::erase_if(owned, [](const TankLevel& level) { return !level.IsOwned(); });
    int power = 0;
    for (const TankLevel& level : owned) power += level.Power();

    _collectionPower->Set(owned.empty() ? "" : std::to_string(power));
    _powerfullTank->Self().SetActive(!owned.empty());
    // Without owned tanks the power text is blank and the card hidden; returning here also keeps
    // front() from being called on an empty vector.
    if (owned.empty()) return;
    _powerfullTank->InitData(*owned.front().tank);
    _powerfullTank->SetOnlyView();
}

void ProfileDialog::ShowBattleTanks() {
    std::vector<const TankRecord*> tanks;
    for (const auto& use : UserDBManager::userPreferredTank().GetTanks()) {
        // A lookup that finds no tank may add a null here, which ByPower skips.
        tanks.push_back(DBManager::tankTable().GetRecordById(use.idTank));
    }
    const std::vector<TankLevel> levels = ByPower(tanks);

    _noBattlesNotice->SetActive(levels.empty());
    // Init can run more than once, so the old cards are removed first or they would pile up beside
    // the new ones.
    _tankListContainer->DestroyChildren();
    // The list is already sorted by power, so with seven used tanks the five strongest get cards
    // and the other two are left out.
    for (const TankLevel& level : levels | std::views::take(MostBattleTanks)) {
        auto& card = Instantiate(_cardTemplate, _tankListContainer.Get()).Require<TanksListItem>();
        card.IsVersus = card.IsBoxReward = true;
        card.InitData(*level.tank);
        card.SetOnlyView();
    }
}

void ProfileDialog::OnChangeNameClick() {
    // The callback captures this dialog but is held by another one, so WhileAlive ties it to this
    // dialog's lifetime.
    const OnNameChangedDelegate onNamed = WhileAlive(*this, [this] { OnNameChanged(); });
    Dialogs::Show(ViewName::EnterNameDialog, DialogCreationOptions::None, {onNamed, false});
}

void ProfileDialog::OnNameChanged() {
    dispatch(NotificationType::BackendUpdateName, _playerDataService->PlayerName());
    // The whole page is redrawn, which is how the new name reaches its label.
    Init();
}

}  // namespace Quorval
