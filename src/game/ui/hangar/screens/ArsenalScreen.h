#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/Grid.h"
#include "game/ui/hangar/screens/TankOrder.h"
#include "game/ui/hangar/screens/TankScreen.h"

namespace Quorval {

/// The tab on which the player collects and upgrades the tanks that are found on the field, a section to a rarity.
class ArsenalScreen : public TankScreen {
public:
    void Describe(Fields& fields) override;

    /// From the top. They are replaced whenever the page is redrawn.
    const std::vector<Ref<TanksListItem>>& Items() const { return _itemsList; }
    ScrollView& TanksListScrollRect() const { return *_tanksListScrollRect; }
    /// Scrolls from the top of the page until the card is as near to the middle as it can be.
    Routine AnimatedCenterOnItem(Ref<Widget> target);

private:
    struct Section {
        void Describe(Fields& fields);

        ItemRarity rarity = ItemRarity::Uncommon;
        Ref<Widget> header;
        Ref<Grid> container;
    };

    void onAppInitialized() override;
    void DrawList() override;
    const TankRecord*& ChosenTank() override;
    bool OffersEmptySlots() const override { return true; }

    void AddCard(const TankRecord& tank, Object& container);
    void OnSortClick();

    std::vector<Section> _sections;
    Asset<Template> _tanksListItemPrefab;
    Ref<ScrollView> _tanksListScrollRect;
    Ref<Button> _sortButton;

    std::vector<Ref<TanksListItem>> _itemsList;
};

}  // namespace Quorval
