#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/Namespaces.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class CardsProgressBar;
struct MissionRecord;

/// Shows the mission of one group: its progress, its reward once it is complete, or the wait for the next one.
class DailyMissionController : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void Init();
    void ShowProgress(const MissionRecord& mission);
    Routine CountDown();
    void GetReward();

    Ref<CardsProgressBar> _progressBar;
    Ref<Image> _caseImage;
    Ref<Text> _missionName;
    Ref<Text> _missionDescription;
    Ref<Object> _timer;
    Ref<Text> _timerText;
    Ref<Object> _completteHolder;
    Ref<Button> _rewardButton;
    int _currentMissionGroupId = 1;
};

}  // namespace Quorval
