#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/framework/dialogs/DialogNotifications.h"

namespace Quorval {

struct TankLevel;

/// The offer of a tank pickup: that tank's figures against those of the one that the player drives.
class PickupTankInfoWidget : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Taking the tank calls `closeDelegate` with `payload` and the id. An unknown tank leaves the card as it was.
    void Init(int idTank, AlertCloseParamHandler closeDelegate, Payload payload);
    void OnGetClicked();

private:
    /// One figure, with its marks for better and worse.
    struct Figure {
        void Describe(Fields& fields);
        void Show(float offered, std::optional<float> ours) const;

        Ref<Text> value;
        Ref<Object> up;
        Ref<Object> down;
    };

    void onAppInitialized() override;
    void ShowCard(const TankLevel& offered);
    void ShowFigures(const TankLevel& offered);

    /// By rarity.
    std::vector<Color> _backGroundRarityColors;
    std::vector<Color> _textRarityColors;
    Ref<Text> _tankRarityText;
    Ref<Text> _tankNameText;
    Ref<Text> _tankUpgradeLevelText;
    /// By class.
    std::vector<Ref<Object>> _tankTypeObjects;
    Ref<Image> _tankImage;
    Ref<Image> _tankBackgroundImage;
    Figure _power;
    Figure _damage;
    Figure _rateOfFire;
    Figure _hitPoints;
    Figure _speed;
    Ref<Button> _getTankButton;
    /// Takes the button's place when the player does not own the tank.
    Ref<Object> _tankNotFound;

    int _idTank = 0;
    Payload _payload;
    AlertCloseParamHandler CloseDelegate;
};

}  // namespace Quorval
