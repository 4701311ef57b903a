#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class IDBDataService;
class ITutorialService;
class TanksListItem;
struct PlayerGameInfo;
struct TankRecord;
struct TankUpgradeRecord;

/// Lets the player pick the tank for the next life, and picks one when the time runs out.
class TankChooseScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    void OnTankItemClick(const TankRecord& tankRecord);

private:
    void onAppInitialized() override;
    void OnUpdate() override;

    /// Strongest first.
    std::vector<const TankUpgradeRecord*> Candidates() const;
    void AddCard(const TankUpgradeRecord& upgrade, bool alive);
    Routine ScrollToStart();
    void ChooseAtRandom();
    /// Outlives the screen.
    static Routine SelectTankWithDelay(Ref<TankChooseScreen> screen, int idTankUpgrade, float delay);

    Inject<ITutorialService> _tutorialService{this};
    Inject<IDBDataService> _dbDataService{this};

    Asset<Template> _cardTemplate;
    Ref<Object> _tanksContainer;
    Ref<ScrollView> _tanksContainerScrollRect;
    Ref<Text> _timer;
    Ref<Text> _timeToText;
    Ref<Text> _crewsLeft;
    float firstWaitingTime = 10;

    std::vector<Ref<TanksListItem>> _itemsList;
    bool _clicked = false;
};

}  // namespace Quorval
