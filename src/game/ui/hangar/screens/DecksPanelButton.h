#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IPlayerDataService;

/// Makes one of the three decks the current one.
class DecksPanelButton : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnDeckButtonClick();
    void Refresh();

    Inject<IPlayerDataService> _playerDataService{this};
    int _deckIndex = 0;
    Ref<Button> _button;
    Ref<Object> _currentMark;
};

}  // namespace Quorval
