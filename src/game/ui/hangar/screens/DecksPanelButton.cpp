#include "game/ui/hangar/screens/DecksPanelButton.h"

#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"

namespace Quorval {

namespace {
const Registered<DecksPanelButton> registered;
}

void DecksPanelButton::Describe(Fields& fields) {
    fields.Optional("deckIndex", _deckIndex);
    fields.Required("button", _button);
    fields.Required("currentMark", _currentMark);
}

void DecksPanelButton::onAppInitialized() {
    _button->clicked.Connect(*this, &DecksPanelButton::OnDeckButtonClick);
    subscribe(NotificationType::HangarDeckChanged, &DecksPanelButton::Refresh);
    Refresh();
}

void DecksPanelButton::OnDeckButtonClick() {
    _playerDataService->SetCurrentDeck(_deckIndex);
    dispatch(NotificationType::HangarDeckChanged);
}

void DecksPanelButton::Refresh() {
    const bool current = _playerDataService->CurrentDeck() == _deckIndex;
    // The current deck looks chosen rather than greyed out.
    _button->interactable = _button->feedback = !current;
    _currentMark->SetActive(current);
}

}  // namespace Quorval
