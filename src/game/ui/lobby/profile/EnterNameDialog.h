#pragma once

#include <functional>

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class IAnalyticsService;
class ILocaleService;
class IPlayerDataService;
struct GameSettings;

using OnNameChangedDelegate = std::function<void()>;

/// Asks for the player's name, and closes only once it has one.
/// Its opening data are an `OnNameChangedDelegate` and whether to show the background.
class EnterNameDialog : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    void onAppInitialized() override;
    void OnRandomButtonClick();
    void OnOkButtonClick();
    std::string Truncate(std::string_view name) const;

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<GameSettings> _gameSettings{this};
    Inject<IAnalyticsService> _analyticsService{this};
    Inject<ILocaleService> _localeService{this};

    Ref<InputField> _inputField;
    Ref<Text> _promtText;
    Ref<Button> _okButton;
    Ref<Button> _randomButton;
    Ref<Object> _bg;

    OnNameChangedDelegate OnNameChanged;
};

}  // namespace Quorval
