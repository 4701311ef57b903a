#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class ILocaleService;
class ILocalNotificationService;
struct GameSettings;

/// Keeps the key bank refilled while it is on screen, and shows its keys and the time to the next ones.
class KeyBankView : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    Inject<GameSettings> _gameSettings{this};
    Inject<ILocalNotificationService> _localNotificationService{this};
    Inject<ILocaleService> _localeService{this};
    Ref<Text> _keyBankText;
    Ref<Text> _keyBankTimerText;
};

}  // namespace Quorval
