#pragma once

#include "game/ui/hangar/screens/TankListEnhanced.h"
#include "game/ui/hangar/screens/TankScreen.h"

namespace Quorval {

/// The tab on which the player buys the tanks that a battle starts in, and selects one.
class HangarScreen : public TankScreen {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void DrawList() override;
    const TankRecord*& ChosenTank() override;
    bool OffersEmptySlots() const override { return false; }

    Routine FillList();

    Ref<TankListEnhanced> _tankListEnhanced;
};

}  // namespace Quorval
