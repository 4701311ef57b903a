/*
 * Takes the game from launch to the tutorial or the lobby in one routine behind a loading logo.
 * The steps run strictly in turn: storage permission, databases, log-in, version check, profile,
 * destination. A database error or a refused version ends the routine with an alert that quits the
 * game when closed, while a failed connection is retried under an alert that comes and goes.
 * Alerts and the logo share the screen, so showing one fades out the other. At the end the loader
 * destroys itself, and the container with the view layers stays.
 */
#include "game/framework/loader/GameLoader.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/device/Desktop.h"
#include "engine/device/Permissions.h"
#include "engine/render/Window.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "game/data/IDatabaseManagers.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IOffersService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/dialogs/IDialogsService.h"
#include "game/framework/loader/LoadingLogo.h"
#include "game/framework/loader/ViewsContainer.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/network/Network.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/ads/IAdvertisementService.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/online/backend/IBackendService.h"

namespace QuorvalDI {

using namespace Quorval;

namespace {

const Registered<GameLoader> registered;

constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
/// The battle lessons, then the lobby lessons.
constexpr int TutorialStages = 2;

// Asks once, then checks every frame until the permission is there; if it was granted before, no
// frame is spent.
Routine ObtainStoragePermission() {
    Permissions& permissions = Use<Permissions>();
    if (!permissions.IsGranted(StoragePermission)) permissions.Request(StoragePermission);
    while (!permissions.IsGranted(StoragePermission)) co_await NextFrame();
}

/// A finger on a dense screen travels more pixels for the same move, so the threshold grows with the density; it never
/// shrinks.
void ScaleDragThreshold() {
    PointerRouter& pointers = Use<PointerRouter>();
    const float threshold = pointers.DragThreshold();
    // With a threshold of 10, a screen of 320 dots per inch gives 20, while one of 96 gives 6 and
    // so keeps 10.
    pointers.SetDragThreshold(std::max(threshold, std::floor(threshold * Use<Window>().DotsPerInch() / 160)));
}

}  // namespace

void GameLoader::Describe(Fields& fields) {
    fields.Required("loadingLogoTemplate", _loadingLogoTemplate);
    fields.Required("viewsContainerTemplate", _viewsContainerTemplate);
    fields.Required("lockerContainerTemplate", _lockerContainerTemplate);
}

Object& GameLoader::load() {
    // The routine belongs to this object and goes on while EnterLobby changes the scene, so the
    // object has to outlive that change.
    Self().KeepAcrossScenes();
    _gameContainer = Object::Create("GameContainer");
    _gameContainer->KeepAcrossScenes();
    Run(load_co());
    return *_gameContainer;
}

Routine GameLoader::load_co() {
    _loadingLogo = Instantiate(_loadingLogoTemplate).Require<LoadingLogo>();
    _viewsContainer = Instantiate(_viewsContainerTemplate, _gameContainer.Get()).Require<ViewsContainer>();
    co_await NextFrame();

    // From here on views live under the container that is kept across scenes; those opened earlier
    // under the default root move there.
    _dialogsService->setBottomDialogsRootTransform(*_viewsContainer->BottomLayer)
        .setTopDialogsRootTransform(*_viewsContainer->TopLayer)
        .setLockerRootTransform(Instantiate(_lockerContainerTemplate, _gameContainer.Get()));
    co_await startUp_co();
}

Routine GameLoader::startUp_co() {
    Report(0);
    co_await ObtainStoragePermission();
    ScaleDragThreshold();

    Report(10);
    co_await LoadDatabases();
    // The logo and the loader are left in place, since closing the alert quits the game.
    if (const auto error = IDatabaseManagers::Get().LoadError()) co_return ShowDatabaseAlert(*error);

    Report(40);
    co_await LogIn();
    if (const auto keptAs = _backendService->DamagedDeviceId()) co_await TellOfDamagedDeviceId(*keptAs);

    Reach(45);
    // A list that has not arrived gets one more second; if it is still missing, IsVersionAccepted
    // lets the version pass.
    if (!_backendService->AppVersionsList()) co_await Seconds(1);
    if (!IsVersionAccepted()) co_return ShowVersionAlert();

    co_await PrepareProfile();
    // Closing an earlier alert faded the views out, and they must be visible for what opens next.
    FadeViews(1);
    Reach(65);

    const int stage = _playerDataService->CompletedTutorialStages();
    if (stage < TutorialStages) {
        _analyticsService->GameLoaderMessage("enter_tutorial");
        _analyticsService->GameLoaderMessage("enter_tutorial_stage_" + std::to_string(stage));
    }
    // A player with one stage done still has lobby lessons ahead, so the messages above are sent
    // but the lobby is loaded.
    if (stage == 0) {
        co_await EnterTutorial();
    } else {
        co_await EnterLobby();
    }

    co_await _loadingLogo->FadeOut();
    _loadingLogo->Self().Destroy();
    // Comes last because the routine runs on this very object.
    Self().Destroy();
}

Routine GameLoader::LoadDatabases() {
    const IDatabaseManagers& databases = IDatabaseManagers::Get();
    databases.Init(*this);
    // Ends on success as well as on an error, so the caller has to check LoadError.
    while (!databases.WasInited() && !databases.LoadError()) {
        const float both = (databases.GameLoadingProgress() + databases.UserLoadingProgress()) / 2;
        // Both halves weigh the same: one finished and the other half done make 0.75, which puts
        // the bar at 0.325.
        _loadingLogo->SetLoadingProgress(Lerp(0.1f, 0.4f, both));
        co_await NextFrame();
    }
}

Routine GameLoader::LogIn() {
    // Repeats without limit, about a second after each failed attempt. If the player dismisses the
    // alert, the next failure shows it again.
    while (!_backendService->IsLoggedIn()) {
        co_await _backendService->LoginBackend();
        if (_backendService->IsLoggedIn()) break;
        ShowConnectionAlert();
        co_await Seconds(1);
    }
    CloseConnectionAlert();
}

bool GameLoader::IsVersionAccepted() const {
    const auto& versions = _backendService->AppVersionsList();
    // No list means accepted, but a list that is present and empty refuses every version.
    return !versions || std::ranges::count(*versions, _applicationSettings->appVersion) > 0;
}

Routine GameLoader::PrepareProfile() {
    // Asked only so that the backend service records the best position; the answer may come after the loader has gone.
    _backendService->GetGlobalLeaderBoardPlayerPosition(*App::Instance, nullptr);
    Reach(52);

    _playerDataService->MarkProfileCheckedOnServer();
    _offersService->InitOfferOptions();
    _advertisementService->Init();

    // Waits for the bar at 52 and then at 60, so that neither step is skipped over.
    co_await _loadingLogo->WaitForProgress();
    Reach(60);
    co_await _loadingLogo->WaitForProgress();
}

Routine GameLoader::EnterTutorial() {
    dispatch(NotificationType::StartMainMenuTutorial);
    int percent = 66;
    // The body runs at least once, so even a ready network costs one second. The bar goes from 66
    // to 99 in 34 passes, so the alert comes after about 34 seconds.
    do {
        // The bar creeps on while there is hope; after that the player is told.
        if (percent < 100) {
            _loadingLogo->SetLoadingProgress(static_cast<float>(percent++) / 100);
        } else {
            ShowConnectionAlert();
        }
        co_await Seconds(1);
    } while (!Use<Network>().IsReady());

    CloseConnectionAlert();
    FadeViews(1);
    Reach(100);
}

Routine GameLoader::EnterLobby() {
    const auto loading = Scenes::LoadGradually(ZandorSceneManager::LobbyScene);
    Report(66);
    while (!loading->done) {
        // Starts at the 65 already reached and leaves the last part for the finished scene; half
        // loaded gives 0.8.
        _loadingLogo->SetLoadingProgress(Lerp(0.65f, 0.95f, loading->progress));
        co_await NextFrame();
    }
    Reach(100);
    co_await Seconds(0.5f);
}

// Moves the bar and reports the same percentage. Report alone is for steps at which the bar is
// driven separately.
void GameLoader::Reach(int step) {
    _loadingLogo->SetLoadingProgress(static_cast<float>(step) / 100);
    Report(step);
}

void GameLoader::Report(int step) {
    _analyticsService->GameLoader(step);
}

void GameLoader::ShowConnectionAlert() {
    // The waiting loops call this every second, and the flag keeps them from stacking up alerts.
    if (std::exchange(_alertShowed, true)) return;
    ShowAlert("ids_connection_error_title", "ids_connection_error_message", "ids_ok",
              [this] { OnConnectionErrorResult(); });
}

void GameLoader::CloseConnectionAlert() {
    if (!_alertShowed) return;
    Dialogs::Close(ViewName::Alert);
    // Called directly, so that the flag is cleared and the fades are started before the caller
    // goes on.
    OnConnectionErrorResult();
}

void GameLoader::OnConnectionErrorResult() {
    _alertShowed = false;
    // Once another scene is active, the views stay visible and the logo does not come back over
    // them.
    if (ZandorSceneManager::GetActiveSceneIndex() != ZandorSceneManager::StartScene) return;
    FadeViews(0);
    _loadingLogo->FadeIn();
}

void GameLoader::ShowVersionAlert() {
    _analyticsService->GameLoaderMessage("application_version_error");
    ShowAlert("ids_update_title", "ids_update_message", "ids_update_button", [this] { OnVersionUpdateResult(); });
}

void GameLoader::OnVersionUpdateResult() {
    Use<Desktop>().OpenUrl(_applicationSettings->storePageUrl);
    Runtime::Quit();
}

void GameLoader::ShowDatabaseAlert(const std::string& error) {
    Log::Error("The start-up has stopped: {}", error);
    // A full or read-only disk stops the load as surely as damage does, and the player can do something about it.
    const bool writable = Files::CanWriteIn(Runtime::Options().dataFolder);
    // The start-up routine ends with this alert, so quitting is all that is left to do on closing
    // it.
    ShowAlert("ids_load_error_title", writable ? "ids_load_error_message" : "ids_load_write_error_message", "ids_ok",
              &Runtime::Quit);
}

/// The game goes on, on a new account; without a word the player would think their progress lost for good.
Routine GameLoader::TellOfDamagedDeviceId(const std::filesystem::path& keptAs) {
    // The callbacks write to this local by reference. It stays valid because the routine does not
    // pass the loop below until one of them has run.
    bool read = false;
    // An empty path means there is no kept file to name, so a message without file names is used.
    if (keptAs.empty()) {
        ShowAlert("ids_device_id_error_title", "ids_device_id_lost_message", "ids_ok", [&read] { read = true; });
    } else {
        // The text takes the file name with and without its extension, such as id.bak and id.
        ShowAlertWithText("ids_device_id_error_title",
                          Format(_localeService->GetString("ids_device_id_error_message"), keptAs.filename().string(),
                                 keptAs.stem().string()),
                          "ids_ok", [&read] { read = true; });
    }
    while (!read) co_await NextFrame();
    // Undoes the fades that ShowAlertWithText started, as the loading goes on.
    FadeViews(0);
    _loadingLogo->FadeIn();
}

// Here body is a text id to look up; ShowAlertWithText takes the finished text.
void GameLoader::ShowAlert(std::string_view title, std::string_view body, std::string_view button,
                           std::function<void()> closed) {
    ShowAlertWithText(title, _localeService->GetString(body), button, std::move(closed));
}

void GameLoader::ShowAlertWithText(std::string_view title, std::string body, std::string_view button,
                                   std::function<void()> closed) {
    // The alert lives among the views, so they come in and the logo goes out. Callers that carry
    // on after the alert have to reverse both. The closed callback runs whichever result the alert
    // reports.
    FadeViews(1);
    _loadingLogo->FadeOut();
    Dialogs::Alert({
        .CloseDelegate = WhileAlive(*this, [closed](AlertCloseResult, const Payload&) { closed(); }),
        .Title = _localeService->GetString(title),
        .Body = std::move(body),
        .PositiveButtonText = _localeService->GetString(button),
    });
}

void GameLoader::FadeViews(float alpha) {
    // Stops the previous fade first, or two opposite fades would pull at the same alpha.
    _viewsFade.Kill();
    _viewsFade = _viewsContainer->group->FadeTo(alpha, LoadingLogo::FadeSeconds);
}

}  // namespace QuorvalDI
