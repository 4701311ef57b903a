#pragma once

#include <array>

#include "game/framework/core/Service.h"
#include "game/tutorial/ITutorialService.h"
#include "net/rooms/client/RoomListener.h"

namespace QuorvalDI {
struct ApplicationSettings;
}

namespace Quorval {

class IAnalyticsService;
class IZandorMultiplayerService;
struct TutorialSettings;

/// Brings a new player into the tutorial's battle, and opens the overlay of the next step whenever a screen or a
/// finished lesson sends `ShowNextStepMainMenuTutorial`.
class TutorialService : public Service, public ITutorialService, public Net::RoomListener {
public:
    using InjectionAlias = ITutorialService;

    static constexpr std::array TutorialList = {
        TutorialType::GameStep1,       // Welcome.
        TutorialType::GameStep2,       // Drive to the first marker.
        TutorialType::GameStep4,       // Turn the camera.
        TutorialType::GameStep3,       // Turn the tank.
        TutorialType::GameStep3_1,     // Drive to the second marker.
        TutorialType::GameStep5,       // Aim.
        TutorialType::GameStep6,       // Zoom.
        TutorialType::GameStep7,       // Fire.
        TutorialType::GameStep8,       // Use the ability.
        TutorialType::GameStep9,       // Destroy the enemy.
        TutorialType::MainMenuStep1,   // The lobby's chest.
        TutorialType::MainMenuStep2,   // Open it with keys.
        TutorialType::MainMenuStep4,   // The arsenal tab.
        TutorialType::MainMenuStep5,   // The new tank's card.
        TutorialType::MainMenuStep10,  // Upgrade it.
        TutorialType::MainMenuStep6,   // The lobby tab.
        TutorialType::MainMenuStep7,   // The battle button.
    };

    TutorialType GetStepTutorialType() const override;
    int GetStepIndex(TutorialType type) const override;
    bool IsFirstTutorialBattle() const override;
    bool IsTutorialBattleDue() const override;

private:
    std::vector<NotificationType> observedNotifications() const override;
    void onNotification(NotificationType notificationType, const Payload&) override;
    void OnUpdate() override;
    void OnLeftRoom() override;

    void StartTutorial();
    Routine JoinTutorialRoom();
    void ShowNextStep();
    Routine ShowStepDialog();

    Inject<TutorialSettings> _tutorialSettings{this};
    Inject<ApplicationSettings> _applicationSettings{this};
    Inject<IAnalyticsService> _analyticsService{this};
    Inject<IZandorMultiplayerService> _zandorMultiplayerService{this};
    RoutineHandle _joining;
};

}  // namespace Quorval
