/*
 * Fills one leaderboard row from a backend entry: place, change of place, name, rating and, where
 * the layout has them, rank and avatar. Init does it all at once, except that the avatar arrives
 * later through an HTTP answer and stays hidden until then. The row keeps no copy of the entry, so
 * new data needs another Init.
 */
#include "game/ui/lobby/leaderboard/LeaderboardListItem.h"

#include "engine/core/Log.h"
#include "engine/device/Http.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/ui/lobby/leaderboard/Avatar.h"

namespace Quorval {

namespace {
const Registered<LeaderboardListItem> registered;
}

void LeaderboardListItem::Describe(Fields& fields) {
    fields.Required("playerName", _playerName);
    fields.Required("rating", _raiting);
    fields.Required("position", _position);
    fields.Required("upHolder", _positionUpChangeHolder);
    fields.Required("upText", _positionUpChangeText);
    fields.Required("downHolder", _positionDownChangeHolder);
    fields.Required("downText", _positionDownChangeText);
    fields.Optional("rankItem", _rankItem);
    fields.Optional("positionIcon", _positionIcon);
    fields.Optional("background", _bgImage);
    fields.Optional("avatar", _avatar);
    fields.Optional("placeColors", _placeColors);
    fields.Optional("evenColor", _evenColor);
    fields.Optional("oddColor", _oddColor);
    fields.Optional("leaderColor", _leaderColor);
    fields.Optional("nonLeaderColor", _nonLeaderColor);
}

void LeaderboardListItem::Init(const Net::LeaderboardEntry& entry, int deltaPosition, bool isSocialFriend,
                               bool isPlayer) {
    ShowPlace(entry.position);
    ShowChange(deltaPosition);
    const std::string& name = entry.profile.displayName;
    _playerName->SetLiteral(name.empty() ? "No Name" : name);
    _raiting->Set(std::to_string(entry.statValue));

    const IPlayerDataService& player = App::Get<IPlayerDataService>();
    // The list passes false for isPlayer even for the player's own entry, so the id is compared
    // too; both rows then show the rank from the player data, not one looked up by rating.
    const bool own = isPlayer || entry.playerId == player.BackendId();
    if (_rankItem)
        _rankItem->SetRank(own ? player.Rank() : DBManager::playerRankTable().GetRecordByRaiting(entry.statValue)->id);
    if (_avatar) ShowAvatar(isSocialFriend ? entry.profile.avatarUrl : "");
}

void LeaderboardListItem::ShowPlace(int place) {
    // Places count from 0, so 0 to 2 lead and are shown as 1 to 3.
    const bool leads = place >= 0 && place < std::ssize(_placeColors);
    // Widened before the addition, so the largest int does not overflow.
    _position->Set(std::to_string(std::int64_t{place} + 1));
    // Without an icon even the first place takes the non-leader colour.
    _position->color = leads && _positionIcon ? _leaderColor : _nonLeaderColor;
    if (_bgImage) _bgImage->color = place % 2 == 0 ? _evenColor : _oddColor;
    if (!_positionIcon) return;
    _positionIcon->Self().SetActive(leads);
    if (leads) _positionIcon->color = _placeColors[place];
}

void LeaderboardListItem::ShowChange(int deltaPosition) {
    // A change of -3 shows the down holder with 3, as the holder gives the direction; 0 hides
    // both.
    _positionUpChangeHolder->SetActive(deltaPosition > 0);
    _positionDownChangeHolder->SetActive(deltaPosition < 0);
    (deltaPosition > 0 ? _positionUpChangeText : _positionDownChangeText)
        ->Set(std::to_string(std::llabs(deltaPosition)));
}

void LeaderboardListItem::ShowAvatar(const std::string& url) {
    // Hidden first, so a refused address, a failed request or a body that is no picture leaves no
    // earlier avatar on show.
    _avatar->Self().SetActive(false);
    if (!IsWebAddress(url)) return;
    Use<Http>().Get(*this, url, [this](const HttpResponse& response) {
        PicturePtr picture = response.Ok() ? DecodeAvatar(response.body) : nullptr;
        if (!picture) return Log::Info("No avatar: {}, {} bytes", response.StatusText(), response.body.size());
        _avatar->SetPicture(std::move(picture));
        _avatar->Self().SetActive(true);
    });
}

}  // namespace Quorval
