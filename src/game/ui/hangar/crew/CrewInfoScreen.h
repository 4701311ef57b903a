#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Animator.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/framework/dialogs/InputBlock.h"

namespace Quorval {

class IPlayerDataService;

/// Hires the crew for gems, one member at a time. Input is blocked while the newcomer is presented.
class CrewInfoScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    void SetButtonListeners() override;
    void OnDisable() override;

    void DrawCount();
    void DrawPrice();
    void OnBuyButtonClick();
    void OnCrewUpEvent(std::string_view name);

    Inject<IPlayerDataService> _playerDataService{this};
    Ref<Button> _buyButton;
    Ref<Text> _priceText;
    Ref<Text> _countText;
    Ref<Object> _completeMark;
    /// In the order in which they are hired.
    std::vector<Ref<Group>> _members;
    /// Plays over the new member.
    Ref<Animator> _crewUpAnimation;
    float _notHiredAlpha = 0.4f;

    InputBlock _block;
};

}  // namespace Quorval
