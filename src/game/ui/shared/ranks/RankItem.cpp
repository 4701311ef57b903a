/*
 * Fills a badge from the rank table, with the number and name only where the layout has those
 * texts.
 */
#include "game/ui/shared/ranks/RankItem.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/framework/core/App.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {
const Registered<RankItem> registered;
}

void RankItem::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Optional("rankText", _rankText);
    fields.Optional("rankNameText", _rankNameText);
}

void RankItem::SetRank(int rank) {
    const PlayerRankRecord* record = Ranks::Find(rank);
    // An unknown rank leaves the badge as it was.
    if (!record) return;
    Ranks::ShowIcon(*_icon, rank);
    // The rank is captured by value, so the action does not depend on this call.
    if (_rankText)
        App::Get<ILocaleService>().AddLoacalizedFieldAction(*_rankText, [rank] { return Ranks::Title(rank); });
    if (_rankNameText) _rankNameText->SetKey(record->name);
}

}  // namespace Quorval
