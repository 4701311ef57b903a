#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "game/data/types/EconomyTypes.h"
#include "game/data/types/LobbyTypes.h"
#include "game/framework/Namespaces.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/lobby/scene/CameraFraming.h"
#include "game/ui/lobby/scene/OrbitControl.h"
#include "game/ui/lobby/scene/ZoomControl.h"

namespace Quorval {

class IDBDataService;
class IPlayerDataService;
class ITutorialService;
struct ChestRecord;
struct TankRecord;

/// Runs a visit to the lobby: asks for a name, opens the bars, shows the tanks, and switches the cameras for the tabs
/// and for the opening of chests.
class MainMenu : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    /// A camera with whichever controls it has.
    struct CameraRig {
        void Describe(Fields& fields);

        Ref<Camera> camera;
        Ref<OrbitControl> orbit;
        Ref<ZoomControl> zoom;
        Ref<CameraFraming> framing;
    };

    void onAppInitialized() override;
    void Subscribe();
    void Init();
    void OnNameChanged();
    void ShowMainMenuAndTopPanel();
    Routine FinishStartUp(bool releaseInput);
    Routine CloseLoader();

    MainMenuTab& CurrentMainMenuTab();
    /// Without a rig the cameras stay as they are, and only their controls stop.
    void SwitchTo(MainMenuTab tab, const CameraRig* rig);
    void ShowThrough(const CameraRig& chosen);
    void EnableControlsOf(const CameraRig* chosen);

    void RedrawTankModels();
    void CreateTank(int slotIndex);
    void ShowRarityPedestal(const TankRecord& tank, const Object& place);

    void OpenContainer(const ChestRecord* chestRecord);
    Routine ReturnFromCaseOpening();

    Inject<IDBDataService> _dbDataService{this};
    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ITutorialService> _tutorialService{this};

    Ref<Object> _caseOpeningAnimation;
    /// Serves the battle and hangar tabs.
    CameraRig _hangarCamera;
    CameraRig _arsenalCamera;
    CameraRig _openCaseCamera;
    /// The pedestals, by deck slot.
    std::vector<Ref<Object>> _hangarTankContainers;
    std::vector<Ref<Object>> _lobbyTankContainer;

    std::array<Ref<Object>, 3> _hangarTankModels;
    std::array<Ref<Object>, 3> _arsenalTankModels;
    /// The rarity pedestal.
    Ref<Object> _modelTankType;
    ItemRarity _lastTankRarityType = ItemRarity::Common;
};

}  // namespace Quorval
