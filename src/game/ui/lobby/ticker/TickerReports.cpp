/*
 * Makes up news lines from real player names and random events. SetPlayers has to supply the names
 * first; then DrawKind picks a kind by weight and GenerateText fills that kind's localized format.
 * Names, tanks, chests and numbers are drawn afresh on each call, so two calls for the same kind
 * usually differ. An empty string means that the kind cannot be told, and Ticker does not queue
 * it.
 */
#include "game/ui/lobby/ticker/TickerReports.h"

#include <array>
#include <numeric>

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IDBDataService.h"
#include "game/framework/core/App.h"
#include "game/framework/utility/URandom.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {

std::string Localized(std::string_view key) {
    return App::Get<ILocaleService>().GetString(key);
}

std::string Tinted(const std::string& text, Color color) {
    return Format("<color=#{0}>{1}</color>", color.Hex(), text);
}

std::string Stressed(const std::string& text, Color color) {
    return Tinted("<B>" + text + "</B>", color);
}

/// Both bounds can be drawn.
int Between(int least, int most) {
    return URandom::visual().Range(least, most + 1);
}

// Picks a row with a chance in proportion to its Frequency. For 5, 3 and 2 the draw is from 1 to
// 10: a 6 leaves 1 after the first row and -2 after the second, so the second wins. A row with 0
// is never picked, as long as none is negative. Gives null when the sum is not positive. The
// pointer leads into the given vector.
template <class Row>
const Row* DrawByFrequency(const std::vector<Row>& rows) {
    const int sum =
        std::accumulate(rows.begin(), rows.end(), 0, [](int soFar, const Row& row) { return soFar + row.Frequency; });
    if (sum <= 0) return nullptr;
    int left = Between(1, sum);
    return &*std::ranges::find_if(rows, [&](const Row& row) { return (left -= row.Frequency) <= 0; });
}

}  // namespace

void FrequencyInfo::Describe(Fields& fields) {
    fields.Required("kind", Id);
    fields.Required("frequency", Frequency);
    fields.Required("text", IdsField);
}

void CaseInfo::Describe(Fields& fields) {
    fields.Required("text", IdsText);
    fields.Required("color", Color);
    fields.Required("frequency", Frequency);
}

void TickerReports::Describe(Fields& fields) {
    fields.Required("kinds", _frequencyInfo);
    fields.Required("chests", _caseInfo);
    fields.Optional("commonColor", commonColor);
    fields.Optional("rareColor", rareColor);
    fields.Optional("epicColor", epicColor);
    fields.Optional("tankClassColor", tankClassColor);
    fields.Optional("nameColor", nameColor);
}

// Replaces the earlier names and leaves out the player's own entry. Gives false when nobody else
// remains. A name of nothing but blanks becomes "noname", so a report never lacks its subject.
bool TickerReports::SetPlayers(const Net::Leaderboard& leaderboard, const std::string& ownId) {
    _names.clear();
    for (const Net::LeaderboardEntry& entry : leaderboard) {
        if (entry.playerId == ownId) continue;
        const std::string& name = entry.profile.displayName;
        _names.push_back(name.find_first_not_of(" \t\r\n") == name.npos ? "noname" : name);
    }
    return !_names.empty();
}

const FrequencyInfo* TickerReports::DrawKind() const {
    return DrawByFrequency(_frequencyInfo);
}

// Gives the name already wrapped in its rarity's colour, or an empty string when no arsenal tank
// passes the filter.
std::string TickerReports::DrawTank(bool epicOnly) const {
    const IDBDataService& data = App::Get<IDBDataService>();
    const auto rarityOf = [&](const TankRecord* tank) { return data.GetItemRarityByItemId(tank->idItem); };
    std::vector<const TankRecord*> tanks = data.GetTankList(TankPlaceTypes::Arsenal);
    std::erase_if(tanks, [&](const TankRecord* tank) { return epicOnly && rarityOf(tank) != ItemRarity::Epic; });
    if (tanks.empty()) return {};

    const TankRecord* tank = URandom::visual().Pick(tanks);
    const ItemRarity rarity = rarityOf(tank);
    return Tinted(tank->tankName, rarity == ItemRarity::Epic   ? epicColor
                                  : rarity == ItemRarity::Rare ? rareColor
                                                               : commonColor);
}

std::string TickerReports::GenerateText(const FrequencyInfo& kind) const {
    if (_names.empty()) return {};
    // Escaped before the tags go round it, so that markup typed into a name shows as plain text
    // and the colour tags stay whole.
    const std::string name = Stressed(Text::Escape(URandom::visual().Pick(_names)), nameColor);
    // The kind holds a locale key, and its translation is the format. The name is always argument
    // 0; what follows depends on the case.
    const std::string format = Localized(kind.IdsField);

    using enum FrequencyInfo::Kind;
    switch (kind.Id) {
        case Victory:
        case Streak:
        case Comeback:
        case Mastery: return Format(format, name);
        case Wins: return Format(format, name, Between(2, 6));
        case EpicFromChest: {
            const std::string tank = DrawTank(true);
            const CaseInfo* chest = DrawByFrequency(_caseInfo);
            // Both draws have to succeed, as the format needs a tank and a chest.
            return tank.empty() || !chest ? ""
                                          : Format(format, name, tank, Tinted(Localized(chest->IdsText), chest->Color));
        }
        case NewRank: {
            // The draw can give 2 and 8 as well. A number without a record makes the report empty.
            const PlayerRankRecord* rank = Ranks::Find(Between(2, 8));
            return rank ? Format(format, name, rank->id, Localized(rank->name)) : "";
        }
        case NewTank: {
            const std::string tank = DrawTank(false);
            return tank.empty() ? "" : Format(format, name, tank);
        }
        case Kills: {
            constexpr std::array Classes{"ids_mbt", "ids_lt", "ids_td"};
            return Format(format, name, Between(2, 6),
                          Stressed(Localized(URandom::visual().Pick(Classes)), tankClassColor));
        }
    }
    // Reached only by an Id that none of the cases names.
    return {};
}

}  // namespace Quorval
