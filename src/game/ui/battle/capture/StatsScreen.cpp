/*
 * Fills a table with both sides' players once, when the dialog gets its data, while the two scores
 * above it keep following notifications. The opening scores and the later ones take the same path,
 * and the dialog closes itself as soon as either side has the winning score.
 */
#include "game/ui/battle/capture/StatsScreen.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/ui/battle/capture/SideScore.h"
#include "game/ui/battle/capture/StatsScreenItem.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {
const Registered<StatsScreen> registered;
}

void StatsScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Optional("dismissButton", _dismissButton);
    fields.Required("rowTemplate", _rowTemplate);
    fields.Required("aliesStatsContainer", _aliesStatsContainer);
    fields.Required("enemiesStatsContainer", _enemiesStatsContainer);
    fields.Required("ourScore", ourScore);
    fields.Required("enemyScore", enemyScore);
}

void StatsScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    OnTap(_dismissButton, &StatsScreen::HandleCloseButton);
    subscribe(NotificationType::UpdatePlayerScore, &StatsScreen::OnPlayerScoreUpdate);
}

void StatsScreen::InitWithData(const Payload& data) {
    // Without a score list the rows are still drawn.
    if (data.Is<std::vector<int>>()) OnPlayerScoreUpdate(data.Get<std::vector<int>>());
    // DrawList uses the mode unchecked, so this has to come before it.
    if (!gameService->GetGameMode()) return;
    DrawList(*_aliesStatsContainer, true);
    DrawList(*_enemiesStatsContainer, false);
}

void StatsScreen::OnPlayerScoreUpdate(const std::vector<int>& bySide) {
    const std::optional<Scores> scores = Scores::From(bySide);
    if (!scores) return;
    ourScore->Show(scores->ours);
    enemyScore->Show(scores->theirs);
    if (std::max(scores->ours, scores->theirs) >= Scores::ToWin()) close();
}

void StatsScreen::DrawList(Object& container, bool allies) {
    // A copy, so that filtering and sorting leave the mode's own list as it was.
    std::vector<PlayerGameInfoPtr> players = gameService->GetGameMode()->playerGameInfos;
    std::erase_if(players, [&](const auto& player) { return LocalPlayer::IsFriend(player->team) != allies; });
    // Highest total first; players with equal totals keep the order they had in the mode's list.
    std::ranges::stable_sort(players, std::greater{}, &PlayerGameInfo::TotalScore);
    for (int index = 0; const PlayerGameInfoPtr& player : players) {
        // Rows are numbered afresh in each container, and no row is marked as MVP here.
        Instantiate(_rowTemplate, &container).Require<StatsScreenItem>().SetData(*player, false, index++, allies);
    }
}

}  // namespace Quorval
