#pragma once

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Slider.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class IBackendService;
class IGameOptionsService;
class ILocaleService;

/// The options, in the lobby and in battle. Every change acts at once, and they are saved when the dialog goes.
class GameOptionsDialog : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    /// Two buttons in one place, of which the one for the present state shows.
    struct Switch {
        void Describe(Fields& fields);
        void Show(bool isOn) const;
        /// On at full volume, off at none.
        void ShowVolume(float volume) const;

        Ref<Button> on;
        Ref<Button> off;
    };

    void onAppInitialized() override;
    void OnDestroy() override;
    void SetUpVolume(Slider& slider, const Switch& mute, float volume, void (IGameOptionsService::*set)(float));
    void SetUpAimAssist();
    void SetUpLanguages();
    void SetUpSignIn();
    /// For a service that this build has none of.
    void ExplainMissing(const Ref<Button>& button, std::string_view title, std::string_view body);
    void OnGamesServiceButtonClick();
    void RateUs();
    void ContactUs();

    Inject<IBackendService> _backendService{this};
    Inject<ILocaleService> _localeService{this};
    Inject<IGameOptionsService> _gameOptionsService{this};

    std::string EmailAddres;
    std::string EmailBody;
    std::string EmailSubject;
    Ref<Slider> _musicSlider;
    Ref<Slider> _soundSlider;
    Ref<Slider> _sensetivitySlider;
    Ref<Dropdown> _languageDropdown;
    Ref<Dropdown> _graphicsDropdown;
    Ref<Dropdown> _framerateDropdown;
    Switch _music;
    Switch _sound;
    Switch _aim;
    Ref<Button> _socialButton;
    Ref<Button> _gamesServiceButton;
    Ref<Button> _rateButton;
    Ref<Button> _contactButton;
};

}  // namespace Quorval
