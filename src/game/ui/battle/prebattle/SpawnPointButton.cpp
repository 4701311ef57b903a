/*
 * Draws one numbered slot of the spawn dialog and forwards a press on it as the slot number. Init
 * has to run first, since it supplies the dialog and the callback that OnButtonClick uses. The
 * status setters go through Show, which sets colour, clickability and the player's mark together.
 */
#include "game/ui/battle/prebattle/SpawnPointButton.h"

#include "engine/scene/Fields.h"
#include "game/ui/battle/prebattle/SpawnDialog.h"

namespace Quorval {
namespace {

const Registered<SpawnPointButton> registered;

/// A request made later than this could be answered after the match has begun.
constexpr float LastCallSeconds = 0.5f;

}  // namespace

void SpawnPointButton::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("buttonImage", buttonImage);
    fields.Required("label", label);
    fields.Required("youMark", youMark);
    fields.Optional("freeColor", freeColor);
    fields.Optional("youColor", youColor);
    fields.Optional("busyColor", busyColor);
}

void SpawnPointButton::Init(SpawnDialog& owner, int slot, std::function<void(int)> onClick) {
    spawnDialog = owner;
    Index = slot;
    OnPointClick = std::move(onClick);
    Self().SetName("Point" + std::to_string(slot));
    label->Set(std::to_string(slot));
    button->clicked.Connect(*this, &SpawnPointButton::OnButtonClick);
    SetFreeStatus();
}

void SpawnPointButton::OnButtonClick() {
    // With 0.5 s left the press still counts; with 0.4 s left it is dropped without a message.
    if (spawnDialog->SecondsLeft() >= LastCallSeconds) OnPointClick(Index);
}

void SpawnPointButton::Show(Color color, bool free, bool ours) {
    buttonImage->color = color;
    button->interactable = free;
    youMark->SetActive(ours);
}

}  // namespace Quorval
