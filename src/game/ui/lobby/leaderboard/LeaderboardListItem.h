#pragma once

#include <array>

#include "game/ui/shared/ranks/RankItem.h"
#include "net/backend/BackendTypes.h"

namespace Quorval {

/// One player's row of a leaderboard.
class LeaderboardListItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// A positive `deltaPosition` is a climb. Only friends show their avatar.
    void Init(const Net::LeaderboardEntry& entry, int deltaPosition, bool isSocialFriend, bool isPlayer);

private:
    void ShowPlace(int place);
    void ShowChange(int deltaPosition);
    void ShowAvatar(const std::string& url);

    Ref<Text> _playerName;
    Ref<Text> _raiting;
    Ref<Text> _position;
    Ref<Object> _positionUpChangeHolder;
    Ref<Text> _positionUpChangeText;
    Ref<Object> _positionDownChangeHolder;
    Ref<Text> _positionDownChangeText;
    // A layout may leave these out.
    Ref<RankItem> _rankItem;
    Ref<Image> _positionIcon;
    Ref<Image> _bgImage;
    Ref<Image> _avatar;

    /// Of the icon on the first three places.
    std::array<Color, 3> _placeColors;
    Color _evenColor;
    Color _oddColor;
    Color _leaderColor;
    Color _nonLeaderColor;
};

}  // namespace Quorval
