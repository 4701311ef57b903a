/*
 * Starts the lobby and then reacts to notifications. Start-up either runs Init at once or, for a
 * player without a name, leaves it until the name dialog reports back. The current tab lives in
 * the player data service, and it decides which tank CreateTank reads and which pedestals it
 * fills. Tab notifications go through SwitchTo, which stores the tab and picks the camera. Opening
 * a chest takes over the view with a third camera, and the next tab that brings a camera of its
 * own ends that.
 */
#include "game/ui/lobby/scene/MainMenu.h"

#include "engine/audio/Mixer.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Fields.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/IMusicService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/lobby/profile/EnterNameDialog.h"

namespace Quorval {

namespace {

const Registered<MainMenu> registered;

/// So that the tap which ended a chest's opening does not also hit the lobby.
constexpr float ReturnBlockSeconds = 0.33f;

/// The model is the pedestal's child, so it stays in place on it. No tank leaves the pedestal empty.
void Replace(Ref<Object>& model, const TankRecord* tank, Object& pedestal) {
    // The old model goes first, so calling this again for a slot never stacks two tanks on one
    // pedestal.
    if (model) model->Destroy();
    model = tank ? &Instantiate("Tanks/" + tank->tankPrefab + "/Lobby", &pedestal) : nullptr;
}

}  // namespace

void MainMenu::CameraRig::Describe(Fields& fields) {
    fields.Required("camera", camera);
    fields.Optional("orbit", orbit);
    fields.Optional("zoom", zoom);
    fields.Optional("framing", framing);
}

void MainMenu::Describe(Fields& fields) {
    fields.Required("caseOpeningAnimation", _caseOpeningAnimation);
    fields.Required("hangarCamera", _hangarCamera);
    fields.Required("arsenalCamera", _arsenalCamera);
    fields.Required("openCaseCamera", _openCaseCamera);
    fields.Required("hangarTankContainers", _hangarTankContainers);
    fields.Required("arsenalTankContainers", _lobbyTankContainer);
}

void MainMenu::onAppInitialized() {
    const bool inTutorial = _tutorialService->IsTutorialRun;
    Use<Mixer>().ResetParameter("VolumeOfBattle");
    if (!inTutorial) UserDBManager::AllowSendProfileToServer();
    // In the tutorial this routine still starts the music but leaves the input block in place.
    Run(FinishStartUp(!inTutorial));

    if (_playerDataService->PlayerName().empty()) {
        // Init would close the loader, but it has to wait for the name, so the loader is closed
        // here to uncover the dialog.
        Run(CloseLoader());
        const OnNameChangedDelegate onNamed = WhileAlive(*this, [this] { OnNameChanged(); });
        Dialogs::Show(ViewName::EnterNameDialog, DialogCreationOptions::None, {onNamed, true});
    } else {
        Init();
    }
    Subscribe();
}

void MainMenu::Subscribe() {
    using enum NotificationType;
    // The handlers keep the rig's address, so only rigs that live as long as this object, such as
    // its members, may be passed.
    const auto announces = [this](NotificationType type, MainMenuTab tab, const CameraRig* rig = nullptr) {
        subscribe(type, [this, tab, rig] { SwitchTo(tab, rig); });
    };
    announces(SwitchToLobbyCamera, MainMenuTab::Lobby, &_hangarCamera);
    announces(SwitchToHangarCamera, MainMenuTab::Hangar, &_hangarCamera);
    announces(SwitchToArsenalCamera, MainMenuTab::Arsenal, &_arsenalCamera);
    announces(SwitchToMastery, MainMenuTab::Mastery);
    announces(SwitchToLevels, MainMenuTab::Levels);
    announces(SwitchToShop, MainMenuTab::Shop);
    announces(SwitchToDaily, MainMenuTab::Daily);

    subscribe(ChangePlayerTankForSlot, &MainMenu::CreateTank);
    subscribe(RedrawTankModels, &MainMenu::RedrawTankModels);
    subscribe(OpenContainerFromLobby, [this](const ChestRecord* chest) {
        // ReturnFromCaseOpening does not touch the tab, so what is stored here still tells where
        // the chest was opened from.
        CurrentMainMenuTab() = MainMenuTab::Lobby;
        OpenContainer(chest);
    });
    subscribe(OpenContainerFromShop, [this](const ChestRecord* chest) {
        CurrentMainMenuTab() = MainMenuTab::Shop;
        _playerDataService->ShopTab = ShopTab::Chests;
        OpenContainer(chest);
    });
    subscribe(MainMenuReturnFromCaseOpening, [this] { Run(ReturnFromCaseOpening()); });
}

Routine MainMenu::FinishStartUp(bool releaseInput) {
    co_await NextFrame();
    App::Get<IMusicService>().PlayMusic(Sounds::MusicLobby, true, true, 1);
    if (releaseInput) Dialogs::EndBlocking();
}

Routine MainMenu::CloseLoader() {
    co_await NextFrame();
    Dialogs::Close(ViewName::LoadingScreen);
}

void MainMenu::OnNameChanged() {
    dispatch(NotificationType::BackendUpdateName, _playerDataService->PlayerName());
    Init();
}

void MainMenu::Init() {
    dispatch(NotificationType::BackendUpdateRating, _playerDataService->Rating());
    _playerDataService->CheckNewSlots();
    RedrawTankModels();
    ShowMainMenuAndTopPanel();
    CurrentMainMenuTab() = MainMenuTab::Lobby;
    Run(CloseLoader());
}

void MainMenu::ShowMainMenuAndTopPanel() {
    Dialogs::Show(ViewName::MainMenuPanel, DialogCreationOptions::NoShroud);
    Dialogs::Show(ViewName::TopPanel, DialogCreationOptions::NoShroud);
}

MainMenuTab& MainMenu::CurrentMainMenuTab() {
    return _playerDataService->MainMenuTab;
}

void MainMenu::SwitchTo(MainMenuTab tab, const CameraRig* rig) {
    CurrentMainMenuTab() = tab;
    dispatch(NotificationType::MoveTopMainMenuPanel);
    dispatch(NotificationType::MoveTopTopPanel);
    // Controls change even for a tab without a rig, so a drag in the shop cannot turn the camera
    // behind it. The camera and the chest animation are left as they are in that case.
    EnableControlsOf(rig);
    if (!rig) return;
    // The lobby and hangar tabs share one camera, so this flag is what tells their views apart.
    // With the default angles the camera eases between 40 and 46 degrees.
    if (rig->framing) rig->framing->wide = tab != MainMenuTab::Lobby;
    ShowThrough(*rig);
    _caseOpeningAnimation->SetActive(false);
}

// Rigs are compared by address. A copy of a rig would match none of the three and switch every
// camera off.
void MainMenu::ShowThrough(const CameraRig& chosen) {
    for (const CameraRig* rig : {&_hangarCamera, &_arsenalCamera, &_openCaseCamera}) {
        rig->camera->Self().SetActive(rig == &chosen);
    }
}

// Null stops the controls of both rigs. Orbit and zoom are optional fields, hence the tests.
void MainMenu::EnableControlsOf(const CameraRig* chosen) {
    for (const CameraRig* rig : {&_hangarCamera, &_arsenalCamera}) {
        if (rig->orbit) rig->orbit->SetEnabled(rig == chosen);
        if (rig->zoom) rig->zoom->SetEnabled(rig == chosen);
    }
}

void MainMenu::RedrawTankModels() {
    // Only the first slot is redrawn, and a 0 in it leaves the present model standing.
    if (_playerDataService->TankList().at(0) != 0) CreateTank(0);
}

// Tabs other than these three change nothing. The model arrays hold 3 slots, and at() throws for
// an index beyond them or beyond the pedestals set in the scene.
void MainMenu::CreateTank(int slotIndex) {
    const MainMenuTab tab = CurrentMainMenuTab();
    if (tab == MainMenuTab::Arsenal) {
        const TankRecord* tank = _playerDataService->ArsenalTankRecord;
        Object& pedestal = *_lobbyTankContainer.at(slotIndex);
        Replace(_arsenalTankModels.at(slotIndex), tank, pedestal);
        if (tank) ShowRarityPedestal(*tank, pedestal);
    } else if (tab == MainMenuTab::Hangar || tab == MainMenuTab::Lobby) {
        const TankRecord* tank = tab == MainMenuTab::Hangar ? _playerDataService->HangarTankRecord
                                                            : _playerDataService->TankRecordsDataList().at(slotIndex);
        Replace(_hangarTankModels.at(slotIndex), tank, *_hangarTankContainers.at(slotIndex));
    }
}

void MainMenu::ShowRarityPedestal(const TankRecord& tank, const Object& place) {
    const ItemRarity rarity = _dbDataService->GetItemRarityByItemId(tank.idItem);
    // The default in _lastTankRarityType means nothing until a pedestal exists, so the first
    // Common tank still gets one. After that, tanks of equal rarity reuse it.
    if (_modelTankType && _lastTankRarityType == rarity) return;
    _lastTankRarityType = rarity;
    if (_modelTankType) _modelTankType->Destroy();
    const std::string path = "ArsenalTankTypes/TankArsenal" + std::string(EnumName(rarity)) + "PickupObject";
    // Placed at the tank's pedestal but not as its child. Replacing the tank therefore leaves it
    // alone, and it has to be destroyed separately. Epic, for example, loads
    // TankArsenalEpicPickupObject.
    _modelTankType = Instantiate(path, {.position = place.Position(), .rotation = place.Rotation()});
}

void MainMenu::OpenContainer(const ChestRecord* chestRecord) {
    ShowThrough(_openCaseCamera);
    EnableControlsOf(nullptr);
    using enum ViewName;
    for (const ViewName view :
         {BattleScreen, LevelsScreen, ShopScreen, DailyScreen, InstantShopScreen, MainMenuPanel, TopPanel}) {
        Dialogs::Close(view, true);
    }
    // Active before the notification goes out, so that a listener on this object is not still
    // switched off when the chest arrives.
    _caseOpeningAnimation->SetActive(true);
    dispatch(NotificationType::CaseOpeningAnimationStart, chestRecord);
}

// Only the bars come back here. The camera and the chest animation change when a tab's camera
// notification reaches SwitchTo.
Routine MainMenu::ReturnFromCaseOpening() {
    ShowMainMenuAndTopPanel();
    Dialogs::StartBlocking();
    co_await Seconds(ReturnBlockSeconds);
    Dialogs::EndBlocking();
}

}  // namespace Quorval
