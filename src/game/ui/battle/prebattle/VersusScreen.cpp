/*
 * Shows the arena and the two contestants, then keeps their ready marks up to date every frame.
 * onAppInitialized fills in the picture, names, ranks and ratings; OnUpdate afterwards refreshes
 * only the ready marks. The opponent is looked up in the room at each use and not kept, so a
 * player who joins or leaves changes the ready mark but not the rank and rating already shown. A
 * player alone in the room is shown against their own figures.
 */
#include "game/ui/battle/prebattle/VersusScreen.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/IMusicService.h"
#include "game/framework/network/Network.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/ArenaItem.h"
#include "game/ui/shared/ranks/RankItem.h"

namespace Quorval {
namespace {

const Registered<VersusScreen> registered;

/// Null for a player who is alone.
const Net::Player* Opponent() {
    const Network& network = Use<Network>();
    for (const Net::Player& player : network.CurrentRoom().players) {
        if (player.id != network.LocalPlayer().id) return &player;
    }
    return nullptr;
}

}  // namespace

void VersusScreen::Side::Describe(Fields& fields) {
    fields.Required("rankItem", rankItem);
    fields.Required("ratingText", ratingText);
    fields.Required("waitingState", waitingState);
    fields.Required("readyState", readyState);
}

void VersusScreen::Side::Show(int rank, int rating) const {
    rankItem->SetRank(rank);
    ratingText->Set(std::to_string(rating));
}

// The two alphas add up to 1, so exactly one of the states is visible. A player who has not set
// Ready yet counts as waiting.
void VersusScreen::Side::ShowReady(const Net::Player& player) const {
    readyState->alpha = player.properties.Get<bool>(PlayerKey::Ready, false) ? 1 : 0;
    waitingState->alpha = 1 - readyState->alpha;
}

void VersusScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("mapName", _mapName);
    fields.Required("bgImage", _bgImage);
    fields.Required("youName", _youName);
    fields.Required("playerLevel", _playerLevel);
    fields.Required("player", _player);
    fields.Required("enemy", _enemy);
    fields.Required("toturialHider", _toturialHider);
}

void VersusScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    // Active only in the first tutorial battle, while the count of finished ones is still zero.
    _toturialHider->SetActive(_tutorialService->IsTutorialRun &&
                              UserDBManager::user().Current().tutorialBattleCount == 0);
    App::Get<IMusicService>().StopMusic(true);
    Sounds::PlayJingle(Sounds::MusicFXVersus);

    // In a room the room decides the arena; otherwise the player's selected level does. With no
    // record for it, the name and picture stay as they are.
    const ItemRecord* arena =
        Use<Network>().InRoom() ? RoomArenaItem() : ArenaItem(_playerDataService->SelectedIdLevel());
    if (arena) {
        _mapName->SetKey(arena->name);
        _bgImage->LoadPicture("Arenas/" + arena->code + "Loading");
    }
    ShowContestants();
    _analyticsService->AddMatchEnter(arena ? arena->code : "", !Opponent(), _playerDataService->Rank());
}

void VersusScreen::ShowContestants() {
    _youName->SetLiteral(Use<Network>().LocalPlayer().nickName);
    _playerLevel->Set(std::to_string(_playerDataService->PlayerLevel()));
    _player.Show(_playerDataService->Rank(), _playerDataService->Rating());
    if (const Net::Player* opponent = Opponent()) {
        const int rating = opponent->properties.Get<int>(PlayerKey::Rating, 0);
        // The opponent's rank is worked out here from the rating they publish, 0 if unset. A
        // rating without a rank record is shown as rank 0.
        const PlayerRankRecord* rank = DBManager::playerRankTable().GetRecordByRaiting(rating);
        _enemy.Show(rank ? rank->id : 0, rating);
    } else {
        _enemy.Show(_playerDataService->Rank(), _playerDataService->Rating());
    }
}

void VersusScreen::OnUpdate() {
    const Net::Player& us = Use<Network>().LocalPlayer();
    const Net::Player* opponent = Opponent();
    _player.ShowReady(us);
    _enemy.ShowReady(opponent ? *opponent : us);
}

}  // namespace Quorval
