#pragma once

#include <vector>

#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class SideScore;

/// The players of both sides with their counts as they were when it opened, under the two running scores.
class StatsScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    /// Takes the scores by side, when there are any yet.
    void InitWithData(const Payload& data) override;

private:
    void onAppInitialized() override;
    void OnPlayerScoreUpdate(const std::vector<int>& bySide);
    void DrawList(Object& container, bool allies);

    /// Lets the key that opened the table close it.
    Ref<Button> _dismissButton;
    Asset<Template> _rowTemplate;
    Ref<Object> _aliesStatsContainer;
    Ref<Object> _enemiesStatsContainer;
    Ref<SideScore> ourScore;
    Ref<SideScore> enemyScore;
};

}  // namespace Quorval
