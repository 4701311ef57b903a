/*
 * Shows the current options and hands each change on to whatever holds it: the options service for
 * volume, graphics, frame rate and sensitivity, the player's profile for the aim assist, the
 * locale service for the language. onAppInitialized sets these controls to their present values
 * before it listens for changes, so opening the dialog writes nothing back. The sign-in buttons
 * depend on which services are available, and the last two lead to the rating dialog and to a mail
 * to support.
 */
#include "game/ui/lobby/options/GameOptionsDialog.h"

#include "engine/canvas/Group.h"
#include "engine/core/HttpClient.h"
#include "engine/core/Log.h"
#include "engine/device/SignIn.h"
#include "engine/scene/Fields.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IGameOptionsService.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/backend/IBackendService.h"
#include "game/ui/shared/Links.h"
#include "game/ui/shared/Wording.h"

namespace Quorval {

namespace {
const Registered<GameOptionsDialog> registered;
}

void GameOptionsDialog::Switch::Describe(Fields& fields) {
    fields.Required("on", on);
    fields.Required("off", off);
}

void GameOptionsDialog::Switch::Show(bool isOn) const {
    on->Self().SetActive(isOn);
    off->Self().SetActive(!isOn);
}

void GameOptionsDialog::Switch::ShowVolume(float volume) const {
    // A volume in between, which only the slider sets, leaves the switch showing what it showed.
    if (volume >= 1) Show(true);
    if (volume <= 0) Show(false);
}

void GameOptionsDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("musicSlider", _musicSlider);
    fields.Required("soundSlider", _soundSlider);
    fields.Required("sensitivitySlider", _sensetivitySlider);
    fields.Required("languageDropdown", _languageDropdown);
    fields.Required("graphicsDropdown", _graphicsDropdown);
    fields.Required("framerateDropdown", _framerateDropdown);
    fields.Required("music", _music);
    fields.Required("sound", _sound);
    fields.Required("aim", _aim);
    fields.Required("socialButton", _socialButton);
    fields.Required("gamesServiceButton", _gamesServiceButton);
    fields.Required("rateButton", _rateButton);
    fields.Required("contactButton", _contactButton);
}

void GameOptionsDialog::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    const ApplicationSettings& application = ApplicationSettings::Instance();
    EmailAddres = application.supportEmailAddress;
    EmailSubject = application.supportEmailSubject;
    EmailBody = application.supportEmailBody;
    // The lambdas below capture the service that this refers to, not a local, so they can still
    // run after this method returns.
    IGameOptionsService& options = *_gameOptionsService;
    SetUpVolume(*_musicSlider, _music, options.MusicVolume(), &IGameOptionsService::SetMusicVolume);
    SetUpVolume(*_soundSlider, _sound, options.SoundVolume(), &IGameOptionsService::SetSoundVolume);

    _graphicsDropdown->Select(options.GraphicsQuality());
    _graphicsDropdown->changed.Connect(*this, [&options](int index) { options.SetGraphicsQuality(index); });
    _framerateDropdown->Select(options.Framerate());
    _framerateDropdown->changed.Connect(*this, [&options](int index) { options.SetFramerate(index); });
    _sensetivitySlider->SetValue(options.Sensetivity());
    _sensetivitySlider->changed.Connect(*this, [&options](float value) { options.SetSensetivity(value); });

    SetUpAimAssist();
    SetUpLanguages();
    SetUpSignIn();
    OnTap(_rateButton, &GameOptionsDialog::RateUs);
    OnTap(_contactButton, &GameOptionsDialog::ContactUs);
}

void GameOptionsDialog::OnDestroy() {
    _gameOptionsService->SaveSettings();
    BaseDialogController::OnDestroy();
}

// Serves music and sound alike, with `set` as the service's setter for the one in question. `mute`
// is captured by reference and used on later presses, so it must be a member of the dialog, as
// _music and _sound are.
void GameOptionsDialog::SetUpVolume(Slider& slider, const Switch& mute, float volume,
                                    void (IGameOptionsService::*set)(float)) {
    const auto apply = [this, &mute, set](float value) {
        (*_gameOptionsService.*set)(value);
        mute.ShowVolume(value);
    };
    slider.SetValue(volume);
    mute.ShowVolume(volume);
    slider.changed.Connect(*this, apply);
    OnTap(mute.on, [apply] { apply(0); });
    // A press on the off button brings full volume, not the one before: 0.4, once muted to 0,
    // comes back as 1.
    OnTap(mute.off, [apply] { apply(1); });
}

void GameOptionsDialog::SetUpAimAssist() {
    const auto apply = [this](bool assist) {
        // The profile stores the opposite of what the switch shows: assist on is kept as
        // disableMagnetAim false. The record is fetched anew on each press, so it is the current
        // one that changes.
        UserRecord& profile = UserDBManager::user().Current();
        profile.Change([&] { profile.disableMagnetAim = !assist; });
        _aim.Show(assist);
    };
    _aim.Show(!UserDBManager::user().Current().disableMagnetAim);
    OnTap(_aim.on, [apply] { apply(false); });
    OnTap(_aim.off, [apply] { apply(true); });
}

void GameOptionsDialog::SetUpLanguages() {
    std::vector<std::string> names;
    std::vector<std::string> shown;
    int current = -1;
    for (const Language& language : _localeService->AvailableLanguages()) {
        // The size before the push is this language's index: 2 for the third. Without a match it
        // stays -1.
        if (language.name == _localeService->CurrentLanguage()) current = static_cast<int>(names.size());
        names.push_back(language.name);
        shown.push_back(language.own);
    }
    _languageDropdown->SetOptions(shown);
    _languageDropdown->Select(current);
    // The names have the same order as the options shown, so the dropdown's index finds the right
    // one. They are copied into the lambda because the local vector is gone by the time of a
    // change.
    _languageDropdown->changed.Connect(*this,
                                       [this, names](int index) { _localeService->SetLanguage(names.at(index)); });
}

void GameOptionsDialog::SetUpSignIn() {
    const SignIn& providers = Use<SignIn>();
    if (!providers.Social().IsAvailable()) {
        ExplainMissing(_socialButton, "ids_sign_in_social", "ids_sign_in_social_missing");
    } else {
        _socialButton->interactable = !_backendService->IsLoggedInSocial();
        OnTap(_socialButton,
              [this] { _backendService->SocialLogin(*this, [this] { _socialButton->interactable = false; }); });
    }
    if (!providers.GamesService().IsAvailable()) {
        ExplainMissing(_gamesServiceButton, "ids_sign_in_games", "ids_sign_in_games_missing");
    } else {
        _gamesServiceButton->interactable = !_backendService->IsLoggedInGamesService();
        OnTap(_gamesServiceButton, &GameOptionsDialog::OnGamesServiceButtonClick);
    }
}

void GameOptionsDialog::ExplainMissing(const Ref<Button>& button, std::string_view title, std::string_view body) {
    // It looks as out of use as it is, but a press says why rather than nothing at all.
    button->Self().Add<Group>().grey = true;
    // The views are read only at the press, so the keys must outlive this call; the callers pass
    // literals, which do.
    OnTap(button, [title, body] {
        Dialogs::Alert({.Title = Worded(title), .Body = Worded(body), .PositiveButtonText = Worded("ids_ok")});
    });
}

void GameOptionsDialog::OnGamesServiceButtonClick() {
    // The account is linked even if the dialog has been closed meanwhile.
    const auto done = [button = _gamesServiceButton](bool success) {
        if (!success) return;
        if (button) button->interactable = false;
        App::Get<IBackendService>().LinkToGamesService();
    };
    // Bound to the app's life instead of the dialog's, or closing the dialog would drop the answer
    // and the link with it.
    Use<SignIn>().GamesService().Authenticate({.requestServerAuthCode = true, .scopes = {"profile"}},
                                              WhileAlive(*App::Instance, done));
}

void GameOptionsDialog::RateUs() {
    Dialogs::Show(ViewName::RateUsDialog);
    close();
}

void GameOptionsDialog::ContactUs() {
    // Gives, for instance, "Help [42] v1.2", so a mail carries the player's id and the version.
    const std::string subject = fmt::format("{} [{}] v{}", EmailSubject, UserDBManager::user().Current().backendId,
                                            ApplicationSettings::Instance().appVersion);
    std::string address = EmailAddres;
    // The character is taken as unsigned because isspace is undefined for the negative values that
    // a plain char can have.
    std::erase_if(address, [](unsigned char character) { return std::isspace(character); });
    // Subject and body are escaped, as a space or an ampersand in them would otherwise break up
    // the link.
    const std::string link =
        fmt::format("mailto:{}?subject={}&body={}", address, UrlEscape(subject), UrlEscape(EmailBody));
    Log::Info("ContactUs {}", link);
    OpenLink(link);
}

}  // namespace Quorval
