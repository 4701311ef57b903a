#pragma once

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/hangar/info/InfoUpgradePanel.h"
#include "game/ui/hangar/screens/HangarSlot.h"
#include "game/ui/shared/cards/TanksListItem.h"

namespace Quorval {

class IDBDataService;
class ITutorialService;

/// What the hangar and the arsenal share: a list of cards that chooses the tank on the pedestal and in the panel, and
/// the slots of the current deck.
class TankScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    InfoUpgradePanel& UpgradePanel() const { return *_infoUpgradePanel; }

protected:
    /// For `onAppInitialized`, once the tab has been set.
    void Open();
    /// Puts the tank on the pedestal and into the panel. Null is an empty list's choice.
    void Choose(const TankRecord* tank);
    TanksListItem::ClickAction ChooseOnClick();

    virtual void DrawList() = 0;
    /// Where the lobby scene looks for the tank to show.
    virtual const TankRecord*& ChosenTank() = 0;
    /// Whether a request to use a tank points at slots that are empty.
    virtual bool OffersEmptySlots() const = 0;

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<IDBDataService> _dbDataService{this};

private:
    void OnStart() override { Self().SetSiblingIndex(0); }
    void OnUpdate() override;

    void Redraw();
    void UpdateView();
    void OnDeckChanged();
    void OnUseInfoUpgrade(int tankUpgradeId);
    void OnFingerUp(const Finger& finger);
    std::size_t OpenSlotCount() const;

    Inject<ITutorialService> _tutorialService{this};

    std::vector<Ref<HangarSlot>> _slots;
    /// A layout may keep its slots out of sight until a tank is to be put into one.
    Ref<Object> _slotsHolder;
    Ref<InfoUpgradePanel> _infoUpgradePanel;
    Ref<TanksListItem> _dragableItem;
};

}  // namespace Quorval
