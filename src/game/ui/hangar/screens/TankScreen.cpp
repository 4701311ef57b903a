/*
 * Runs the part of a tank list screen that does not depend on which list it is: a subclass calls
 * `Open`, which draws everything once and then redraws on notifications. A tapped card comes back
 * through `ChooseOnClick` to `Choose`, which stores the tank in the subclass's `ChosenTank` and
 * passes it to the panel. The deck slots are walked only up to `OpenSlotCount`, which keeps the
 * index valid for both the widgets and the deck's ids.
 */
#include "game/ui/hangar/screens/TankScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/shared/NoticeMarks.h"

namespace Quorval {

namespace {

/// The squared movement in one frame from which a finger counts as scrolling.
constexpr float ScrollThreshold = 5;

}  // namespace

void TankScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("slots", _slots);
    fields.Optional("slotsHolder", _slotsHolder);
    fields.Required("infoUpgradePanel", _infoUpgradePanel);
    fields.Optional("dragableItem", _dragableItem);
}

void TankScreen::Open() {
    Redraw();
    subscribe(NotificationType::UseInfoUpgrade, &TankScreen::OnUseInfoUpgrade);
    subscribe(NotificationType::UpdateHangarItems, &TankScreen::Redraw);
    subscribe(NotificationType::UpdateSelectedTank, &TankScreen::UpdateView);
    subscribe(NotificationType::HangarDeckChanged, &TankScreen::OnDeckChanged);
    Use<Input>().fingerUp.Connect(*this, &TankScreen::OnFingerUp);
    for (std::size_t i = 0; i < OpenSlotCount(); ++i) {
        _slots[i]->OnSlotClick = [this](int) {
            if (!_tutorialService->IsTutorialRun) Sounds::Play(Sounds::UITap);
        };
    }

    // The list and the preference have to be cleared together. The tab bar raises the preference
    // again whenever it finds the list filled, so clearing the preference alone would bring the
    // dot back.
    _playerDataService->NewTanksList().clear();
    dispatch(NotificationType::ShowNextStepMainMenuTutorial);
    Runtime::Prefs().SetInt(NewTankNotifyIcon, 0);
}

void TankScreen::Choose(const TankRecord* tank) {
    // Writes through the reference into the subclass's own pointer, before the notification goes
    // out, so that listeners already find the new tank there.
    ChosenTank() = tank;
    if (tank) {
        Sounds::Play(Sounds::UITap);
        dispatch(NotificationType::ChangePlayerTankForSlot, 0);
    }
    // Runs for null too, so that the panel does not keep the tank chosen before.
    _infoUpgradePanel->InitWithData(tank);
}

TanksListItem::ClickAction TankScreen::ChooseOnClick() {
    // The action may be called after the screen has gone, hence the `Ref` that is tested instead
    // of a bare `this`.
    return [screen = Ref<TankScreen>(this)](const TankRecord& tank, bool) {
        if (screen) screen->Choose(&tank);
    };
}

void TankScreen::Redraw() {
    DrawList();
    UpdateView();
}

void TankScreen::UpdateView() {
    const std::vector<int> upgradeIds = _playerDataService->TankList();
    for (std::size_t i = 0; i < OpenSlotCount(); ++i) {
        _slots[i]->ShowTank(TankLevel::Of(_dbDataService->GetTankUpgradeRecordById(upgradeIds[i])));
    }
}

void TankScreen::OnDeckChanged() {
    Sounds::Play(Sounds::UITap);
    Redraw();
    dispatch(NotificationType::RedrawTankModels);
}

void TankScreen::OnUseInfoUpgrade(int tankUpgradeId) {
    SetShown(_slotsHolder, true);
    const std::vector<int> upgradeIds = _playerDataService->TankList();
    for (std::size_t i = 0; i < OpenSlotCount(); ++i) {
        // A slot counts as empty when its id matches no tank record. The slot that already holds
        // the requested upgrade gets no arrow, since putting the tank there would change nothing.
        const bool occupied = _dbDataService->GetTankRecordByUpgradeId(upgradeIds[i]) != nullptr;
        if (upgradeIds[i] != tankUpgradeId && (occupied || OffersEmptySlots())) _slots[i]->SetArrowVisible(true);
    }
}

void TankScreen::OnUpdate() {
    const std::vector<Finger> fingers = Use<Input>().Fingers();
    if (fingers.size() != 1) return;
    // Both sides are squared, which saves a root: a movement of (2, 1) gives 5 and is still a tap,
    // (2, 2) gives 8 and scrolls.
    if (glm::dot(fingers[0].delta, fingers[0].delta) > ScrollThreshold) dispatch(NotificationType::ScrollHangarItems);
}

void TankScreen::OnFingerUp(const Finger& finger) {
    // While there is a drag item, lifting another finger must not end its drag. A layout without
    // one reports any lifted finger.
    if (_dragableItem && _dragableItem->FingerIndex() != finger.index) return;
    dispatch(NotificationType::EndTankItemDrag, finger.position);
}

std::size_t TankScreen::OpenSlotCount() const {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const auto open = static_cast<std::size_t>(std::max(_playerDataService->SlotCount(), 0));
    // With 5 open slots, 4 widgets and 3 ids in the deck this gives 3.
    return std::min({open, _slots.size(), _playerDataService->TankList().size()});
}

}  // namespace Quorval
