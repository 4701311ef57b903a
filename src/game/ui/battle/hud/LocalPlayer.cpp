/*
 * Answers questions about the player from live state: the network's id, the game mode's records
 * and the main camera. Nothing is stored here, so a result may change or become null from one
 * frame to the next. FollowedTank and StandsOn go by the camera, while GameInfo goes by the
 * network id and IsFriend by our team.
 */
#include "game/ui/battle/hud/LocalPlayer.h"

#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/framework/core/App.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/Match.h"
#include "game/tanks/camera/Brask_MainCamera.h"

namespace Quorval {

int LocalPlayer::Id() {
    return Use<Network>().LocalPlayer().id;
}

PlayerGameInfoPtr LocalPlayer::FindGameInfo(int id) {
    const Ref<BaseGameMode> mode = App::Get<IGameService>().GetGameMode();
    return mode ? mode->GetGameInfoById(id) : nullptr;
}

PlayerGameInfoPtr LocalPlayer::GameInfo() {
    return FindGameInfo(Id());
}

Object* LocalPlayer::FollowedTank() {
    const Brask_MainCamera* camera = Brask_MainCamera::Find();
    return camera ? camera->currentTank.Get() : nullptr;
}

bool LocalPlayer::IsSpectating() {
    const Brask_MainCamera* camera = Brask_MainCamera::Find();
    return camera && camera->TrackerMode() == Brask_MainCamera::TrackerModes::Spectator;
}

bool LocalPlayer::StandsOn(const CapturePoint& point) {
    const Object* tank = FollowedTank();
    return tank && point.Contains(tank->Require<NetView>().Id());
}

bool LocalPlayer::IsFriend(int team) {
    return !Sides::AreEnemies(team, Match::OurTeam());
}

// The first player who is not us settles it: in a room of 4 (us), 7 and 9, the rating of 7 is used
// and 9 is not looked at. A rating without a record also gives ownRank.
int LocalPlayer::OpponentRank(int ownRank) {
    for (const Net::Player& player : Use<Network>().CurrentRoom().players) {
        if (player.id == Id()) continue;
        const int rating = player.properties.Get<int>(PlayerKey::Rating);
        const PlayerRankRecord* rank = DBManager::playerRankTable().GetRecordByRaiting(rating);
        return rank ? rank->id : ownRank;
    }
    return ownRank;
}

}  // namespace Quorval
