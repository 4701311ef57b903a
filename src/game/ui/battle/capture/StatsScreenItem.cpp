/*
 * Fills one row of a players' table from a player's match record; the caller supplies the row's
 * number, its side and the MVP mark.
 */
#include "game/ui/battle/capture/StatsScreenItem.h"

#include "engine/scene/Fields.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {
const Registered<StatsScreenItem> registered;
}

void StatsScreenItem::Describe(Fields& fields) {
    fields.Required("bg", _bg);
    fields.Required("oddColor", _oddColor);
    fields.Required("evenColor", _evenColor);
    fields.Required("alliesNameColor", _alliesNameColor);
    fields.Required("enemiesNameColor", _enemiesNameColor);
    fields.Required("playerNameColor", _playerNameColor);
    fields.Required("name", _name);
    fields.Required("mvpHolder", _mvpHolder);
    fields.Required("killCount", _killCount);
    fields.Required("assistKillCount", _assistKillCount);
    fields.Required("pointCaptureCount", _pointCaptureCount);
    fields.Required("summCount", _summCount);
}

void StatsScreenItem::SetData(const PlayerGameInfo& info, bool isMVP, int index, bool isAllies) {
    // The first row has index 0 but is the odd one when counted from 1, so even indexes take
    // _oddColor.
    _bg->color = index % 2 == 0 ? _oddColor : _evenColor;
    _name->SetLiteral(info.name.empty() ? "UnNamed" : info.name);
    // The player's own row is tested first, so it stands out from the allies' colour whichever
    // side the table shows.
    _name->color = info.id == LocalPlayer::Id() ? _playerNameColor : isAllies ? _alliesNameColor : _enemiesNameColor;
    _mvpHolder->SetActive(isMVP);
    _killCount->Set(std::to_string(info.killCount));
    _assistKillCount->Set(std::to_string(info.assistKillCount));
    _pointCaptureCount->Set(std::to_string(info.pointCaptureCount));
    _summCount->Set(std::to_string(info.TotalScore()));
}

void StatsScreenItem::ShowCaptures(bool shown) {
    // Switches off the whole text object, so SetData can still write the count while it is hidden.
    _pointCaptureCount->Self().SetActive(shown);
}

}  // namespace Quorval
