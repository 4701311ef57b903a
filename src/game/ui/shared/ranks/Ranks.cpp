/*
 * Answers questions about ranks from the game tables and keeps no state of its own. SpanOf joins a
 * rank's threshold with that of the next id, and reward ranges are built on it, so rank ids have
 * to follow one another without gaps.
 */
#include "game/ui/shared/ranks/Ranks.h"

#include "engine/core/Format.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/core/App.h"

namespace Quorval {

float Ranks::Span::Share(int rating) const {
    // This also keeps a span of no width away from InverseLerp.
    if (!to || *to <= from) return 1;
    return InverseLerp(static_cast<float>(from), static_cast<float>(*to), static_cast<float>(rating));
}

std::string Ranks::Span::Caption(int rating) const {
    return to ? Format("{0} / {1}", rating, *to) : Format("{0}", rating);
}

int Ranks::Count() {
    return DBManager::playerRankTable().Count();
}

const PlayerRankRecord* Ranks::Find(int rank) {
    return DBManager::playerRankTable().GetRecordById(rank);
}

// The two ends are looked up separately, so an unknown rank starts at 0.
Ranks::Span Ranks::SpanOf(int rank) {
    Span span;
    if (const PlayerRankRecord* record = Find(rank)) span.from = record->raiting;
    if (const PlayerRankRecord* next = Find(rank + 1)) span.to = next->raiting;
    return span;
}

std::vector<const RaitingRewardRecord*> Ranks::RewardsOf(int rank) {
    const Span span = SpanOf(rank);
    // A reward right on the next threshold belongs to the next rank: thresholds of 100 and 200 ask
    // for 100 to 199. The top rank asks for its own threshold alone.
    return DBManager::raitingRewardTable().GetRange(span.from, span.to ? *span.to - 1 : span.from);
}

std::string Ranks::Title(int rank) {
    const ILocaleService& locale = App::Get<ILocaleService>();
    return rank == 0 ? locale.GetString("ids_unranked") : Format(locale.GetString("ids_rank_l_x"), rank);
}

Color Ranks::ColorOf(int rank) {
    const std::vector<Color>& colors = GameSettings::Instance().playerRankColors;
    return rank >= 0 && rank < std::ssize(colors) ? colors[rank] : Color{};
}

void Ranks::ShowIcon(Image& image, int rank) {
    if (const PlayerRankRecord* record = Find(rank)) image.LoadPicture("Ranks/" + record->GetIconName());
}

}  // namespace Quorval
