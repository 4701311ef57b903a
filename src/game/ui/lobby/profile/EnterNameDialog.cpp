/*
 * Lets the player type a name or draw a random one, and saves it on OK. Both routes fill the same
 * input field, and the OK handler reads the name back from there. It cuts and checks the text,
 * stores it, then tells the opener and the backend before closing.
 */
#include "game/ui/lobby/profile/EnterNameDialog.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/settings/RandomNamesSettings.h"
#include "game/online/analytics/IAnalyticsService.h"

namespace Quorval {

namespace {

const Registered<EnterNameDialog> registered;

bool IsBlank(std::string_view name) {
    constexpr std::u32string_view Spaces = U" \t\r\n\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    // Decoding first matters because several of these spaces take more than one byte in UTF-8. An
    // empty name counts as blank too, since all_of is true for an empty range.
    return std::ranges::all_of(Utf8::Decode(name), [&](char32_t character) {
        return Spaces.find(character) != Spaces.npos || (character >= U'\u2000' && character <= U'\u200B');
    });
}

}  // namespace

void EnterNameDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("inputField", _inputField);
    fields.Required("promptText", _promtText);
    fields.Required("okButton", _okButton);
    fields.Required("randomButton", _randomButton);
    fields.Required("background", _bg);
}

void EnterNameDialog::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    OnTap(_randomButton, &EnterNameDialog::OnRandomButtonClick);
    OnTap(_okButton, &EnterNameDialog::OnOkButtonClick);
    _analyticsService->EnterNameStep();

    _inputField->maxLength = _gameSettings->NameMaxChars;
    const std::string name = _playerDataService->PlayerName();
    // A player without a name starts with a random suggestion instead of an empty field.
    name.empty() ? OnRandomButtonClick() : _inputField->Set(name);
    _inputField->Focus();
}

void EnterNameDialog::InitWithData(const Payload& data) {
    // The payload is positional: the callback at 0, the background flag at 1.
    OnNameChanged = data.Get<OnNameChangedDelegate>(0);
    _bg->SetActive(data.Get<bool>(1));
    _promtText->Set(Format(_localeService->GetString("ids_enter_your_name"), _gameSettings->NameMaxChars));
}

std::string EnterNameDialog::Truncate(std::string_view name) const {
    return Utf8::Truncate(name, static_cast<std::size_t>(_gameSettings->NameMaxChars));
}

void EnterNameDialog::OnRandomButtonClick() {
    _inputField->Set(Truncate(RandomNamesSettings::Instance().GetRandomName()));
}

void EnterNameDialog::OnOkButtonClick() {
    const std::string name = Truncate(_inputField->Get());
    // A name of three spaces, say, stops here: nothing is saved and the dialog stays open.
    if (IsBlank(name)) return;
    // The name is stored before the callback runs, because ProfileDialog's callback reads it back
    // from the player data service.
    _playerDataService->SetPlayerName(name);
    if (OnNameChanged) OnNameChanged();
    dispatch(NotificationType::BackendUpdateName, name);
    close();
}

}  // namespace Quorval
