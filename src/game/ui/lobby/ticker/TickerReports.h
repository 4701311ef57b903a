#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "game/framework/Namespaces.h"
#include "net/backend/BackendTypes.h"

namespace Quorval {

/// One kind of report and how often it comes.
struct FrequencyInfo {
    /// Decides which values the text is given after the player's name.
    enum class Kind { EpicFromChest, Victory, Streak, Comeback, NewRank, Wins, Mastery, NewTank, Kills };

    void Describe(Fields& fields);

    Kind Id = Kind::Victory;
    int Frequency = 0;
    /// The text key.
    std::string IdsField;
};

/// A chest that a report may name.
struct CaseInfo {
    void Describe(Fields& fields);

    std::string IdsText;
    Engine::Color Color;
    int Frequency = 0;
};

/// Makes up the ticker's reports about real players.
class TickerReports {
public:
    void Describe(Fields& fields);

    /// The player's own entry is left out. False when there is no one else to report on.
    bool SetPlayers(const Net::Leaderboard& leaderboard, const std::string& ownId);
    /// By weight; null when no kind has any.
    const FrequencyInfo* DrawKind() const;
    /// With new random choices each time. Empty when no such report can be made.
    std::string GenerateText(const FrequencyInfo& kind) const;

private:
    std::string DrawTank(bool epicOnly) const;

    std::vector<FrequencyInfo> _frequencyInfo;
    std::vector<CaseInfo> _caseInfo;
    Color commonColor;
    Color rareColor;
    Color epicColor;
    Color tankClassColor;
    Color nameColor;

    std::vector<std::string> _names;
};

}  // namespace Quorval
