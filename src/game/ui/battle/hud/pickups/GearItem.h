#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/types/PickupTypes.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class ILocaleService;
struct GameSettings;

/// One slot of the gear belt: what the player has picked up of that kind, and what it adds.
class GearItem : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    void UpdateInfo();

private:
    void onAppInitialized() override;
    std::string Description(float value) const;

    Inject<GameSettings> _gameSettings{this};
    Inject<ILocaleService> _localeService{this};

    GearTypes _gearTypes = GearTypes::Armor;
    Ref<Text> _description;
    Ref<Image> _gearImage;
    /// By rarity; the first is also that of an empty slot.
    std::vector<Ref<Image>> _backgroundImage;
};

}  // namespace Quorval
