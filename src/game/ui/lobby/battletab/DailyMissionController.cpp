/*
 * Shows one mission group in one of three states and moves between them by calling Init again.
 * Init reads the player's mission tables anew each time, so the widget keeps no mission state of
 * its own beyond the group id. Both the end of the countdown and the claiming of a reward lead
 * back to it.
 */
#include "game/ui/lobby/battletab/DailyMissionController.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/MissionTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/ui/shared/cards/CardsProgressBar.h"
#include "game/ui/shared/chests/Chests.h"
#include "game/ui/shared/ranks/TrophyClaim.h"

namespace Quorval {

namespace {
const Registered<DailyMissionController> registered;
}

void DailyMissionController::Describe(Fields& fields) {
    fields.Required("progressBar", _progressBar);
    fields.Required("caseImage", _caseImage);
    fields.Required("missionName", _missionName);
    fields.Required("missionDescription", _missionDescription);
    fields.Required("timer", _timer);
    fields.Required("timerText", _timerText);
    fields.Required("completeHolder", _completteHolder);
    fields.Required("rewardButton", _rewardButton);
    fields.Optional("missionGroup", _currentMissionGroupId);
}

void DailyMissionController::onAppInitialized() {
    _rewardButton->clicked.Connect(*this, &DailyMissionController::GetReward);
    Init();
}

void DailyMissionController::Init() {
    const UserMissionTable& missions = UserDBManager::userMissionTable();
    const int group = _currentMissionGroupId;
    const MissionRecord* mission = missions.GetMissionByGroup(group);
    // A group without a mission hides the whole widget, and nothing below is touched.
    if (!mission) return Self().SetActive(false);

    _missionName->SetKey(mission->name);
    _missionDescription->SetKey(mission->description);
    const ChestRecord* chest = DBManager::chestTable().GetRecordById(missions.ViewRewardIdChest(group));
    chest ? _caseImage->LoadPicture(Chests::ResourcePath(*chest)) : _caseImage->SetPicture(nullptr);

    // Completion wins over activity, and waiting is what remains, so exactly one of the three
    // flags is true and one of the three areas is visible.
    const bool complete = missions.IsMissionCompleteByGroup(group);
    const bool active = !complete && missions.IsMissionActiveByGroup(group);
    const bool waiting = !complete && !active;
    _completteHolder->SetActive(complete);
    _progressBar->Self().SetActive(active);
    _timer->SetActive(waiting);
    if (active) ShowProgress(*mission);
    if (waiting) Run(CountDown());
}

// Only the first target of the mission is shown. Without saved progress the bar starts at 0, and
// without a target the goal is 1, which keeps it from being zero.
void DailyMissionController::ShowProgress(const MissionRecord& mission) {
    const auto targets = DBManager::missionTargetTable().GetMissionTargets(mission.id);
    const auto reached = UserDBManager::userMissionTargetTable().GetMissionTargets(mission.id);
    _progressBar->Set(reached.empty() ? 0 : reached.front()->completeParam,
                      targets.empty() ? 1 : targets.front()->param);
}

Routine DailyMissionController::CountDown() {
    for (TimeSpan left;
         (left = UserDBManager::userMissionTable().GetTimeToNextMission(_currentMissionGroupId)).ticks > 0;) {
        _timerText->Set(TimeUtils::FormatCountdown(left));
        co_await Seconds(1);
    }
    // If the time is already up when the loop is first tested, its body never waits. This frame
    // then keeps Init and CountDown from calling each other without a pause while the mission is
    // still waiting.
    co_await NextFrame();
    Init();
}

void DailyMissionController::GetReward() {
    Sounds::Play(Sounds::UITap);
    const ChestRecord* chest = nullptr;
    // Taking the reward and granting its chest share one transaction. The chest is kept outside it
    // so that the container opens only after the grant. An id without a chest record grants and
    // opens nothing, and Init still redraws the group.
    UserDBManager::Transact([&] {
        const int idChest = UserDBManager::userMissionTable().TakeRewardIdChest(_currentMissionGroupId);
        chest = DBManager::chestTable().GetRecordById(idChest);
        if (chest) GrantFreeChest(*chest, IncomeMoneyReasons::DailyMission, IncomeItemReasons::DailyMission);
    });
    if (chest) dispatch(NotificationType::OpenContainerFromLobby, chest);
    Init();
}

}  // namespace Quorval
