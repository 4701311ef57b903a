/*
 * Shows how much of the crew is hired and sells the next member. A purchase redraws the price at
 * once, but the count and the portraits wait for an event in the middle of the presentation clip,
 * and a second event at its end gives input back.
 */
#include "game/ui/hangar/crew/CrewInfoScreen.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {
const Registered<CrewInfoScreen> registered;
}

void CrewInfoScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("buyButton", _buyButton);
    fields.Required("priceText", _priceText);
    fields.Required("countText", _countText);
    fields.Required("completeMark", _completeMark);
    fields.Required("members", _members);
    fields.Required("crewUpAnimation", _crewUpAnimation);
    fields.Optional("notHiredAlpha", _notHiredAlpha);
}

void CrewInfoScreen::SetButtonListeners() {
    _buyButton->clicked.Connect(*this, &CrewInfoScreen::OnBuyButtonClick);
    _crewUpAnimation->event.Connect(*this, &CrewInfoScreen::OnCrewUpEvent);
}

void CrewInfoScreen::InitWithData(const Payload&) {
    DrawCount();
    DrawPrice();
}

void CrewInfoScreen::DrawCount() {
    const int count = _playerDataService->CrewCount();
    _countText->Set(Format("{0}/{1}", count, _playerDataService->MaxCrewCount()));
    for (int index = 0; const Ref<Group>& member : _members) {
        // With two hired, indexes 0 and 1 are in colour and those from 2 on are grey and faded.
        member->grey = index++ >= count;
        member->alpha = member->grey ? _notHiredAlpha : 1;
    }
}

void CrewInfoScreen::DrawPrice() {
    // A null item means that nobody is left to hire, so the mark of completion replaces the
    // button.
    const ItemRecord* next = _playerDataService->ItemCrew();
    SetShown(_buyButton, next != nullptr);
    SetShown(_completeMark, next == nullptr);
    if (next) _priceText->Set(Format("{0}", next->cost));
}

void CrewInfoScreen::OnBuyButtonClick() {
    const ItemRecord* next = _playerDataService->ItemCrew();
    // The clip must have ended before another purchase, since its events update the count for the
    // member being presented.
    if (!next || _crewUpAnimation->IsPlaying() || !_playerDataService->IsEnoughGems(next->cost, true)) return;
    Sounds::Play(Sounds::UITap);
    // Read before buying: with two hired this is 2, the index of the third portrait, over which
    // the clip will play.
    const auto newcomer = static_cast<std::size_t>(_playerDataService->CrewCount());
    if (!UserDBManager::user().BuyItem(next->id, OutcomeMoneyReasons::ConvertHardToSoft)) return;

    DrawPrice();
    dispatch(NotificationType::UpdateCrewInfo);
    _block.Start();
    // A member without a portrait still gets the clip, but it stays where it was last placed.
    if (newcomer < _members.size()) _crewUpAnimation->Self().SetPosition(_members[newcomer]->Self().Position());
    _crewUpAnimation->Play();
}

void CrewInfoScreen::OnCrewUpEvent(std::string_view name) {
    if (name == "CrewUpAnimationUpdateCount") {
        Sounds::Play(Sounds::UILevelup);
        DrawCount();
    }
    if (name == "CrewUpAnimationEnd") _block.End();
}

void CrewInfoScreen::OnDisable() {
    BaseDialogController::OnDisable();
    // Disabling the screen may cut the clip off before its end event, which would otherwise leave
    // input blocked.
    _block.End();
}

}  // namespace Quorval
