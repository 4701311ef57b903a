#pragma once

#include <filesystem>

#include "game/framework/core/DIBehaviour.h"
#include "game/framework/dialogs/DialogNotifications.h"

namespace Quorval {
class IAdvertisementService;
class IAnalyticsService;
class IBackendService;
class ILocaleService;
class IOffersService;
class IPlayerDataService;
}  // namespace Quorval

namespace QuorvalDI {

class IDialogsService;
class LoadingLogo;
class ViewsContainer;
struct ApplicationSettings;

/// Takes the player from the start scene to the lobby, or into the tutorial: builds the containers of the views, loads
/// the databases, logs in and checks the version, all behind the logo. Then it removes itself.
class GameLoader : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Starts the work and gives the container of all that stays.
    Object& load();

private:
    Routine load_co();
    Routine startUp_co();
    Routine LoadDatabases();
    Routine LogIn();
    Routine PrepareProfile();
    Routine EnterTutorial();
    Routine EnterLobby();

    bool IsVersionAccepted() const;
    /// Sets the bar to that many per cent and reports the step.
    void Reach(int step);
    /// Reports the step and leaves the bar where it is.
    void Report(int step);

    void ShowConnectionAlert();
    void CloseConnectionAlert();
    void OnConnectionErrorResult();
    void ShowVersionAlert();
    void OnVersionUpdateResult();
    void ShowDatabaseAlert(const std::string& error);
    /// Until the player has read it.
    Routine TellOfDamagedDeviceId(const std::filesystem::path& keptAs);
    /// Puts an alert with these text keys in place of the logo.
    void ShowAlert(std::string_view title, std::string_view body, std::string_view button,
                   std::function<void()> closed);
    void ShowAlertWithText(std::string_view title, std::string body, std::string_view button,
                           std::function<void()> closed);
    void FadeViews(float alpha);

    Inject<IDialogsService> _dialogsService{this};
    Inject<Quorval::ILocaleService> _localeService{this};
    Inject<Quorval::IBackendService> _backendService{this};
    Inject<Quorval::IOffersService> _offersService{this};
    Inject<Quorval::IPlayerDataService> _playerDataService{this};
    Inject<Quorval::IAdvertisementService> _advertisementService{this};
    Inject<ApplicationSettings> _applicationSettings{this};
    Inject<Quorval::IAnalyticsService> _analyticsService{this};

    Asset<Template> _loadingLogoTemplate;
    Asset<Template> _viewsContainerTemplate;
    Asset<Template> _lockerContainerTemplate;

    Ref<Object> _gameContainer;
    Ref<LoadingLogo> _loadingLogo;
    Ref<ViewsContainer> _viewsContainer;
    Tween _viewsFade;
    /// The connection alert is on screen.
    bool _alertShowed = false;
};

}  // namespace QuorvalDI
