#pragma once

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/hangar/info/SkillInfoItem.h"

namespace Quorval {

/// Lists the abilities of a tank's level; its data is the level's `activeAbilitySettings`.
class TankSkillsInfoScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    std::vector<Ref<SkillInfoItem>> _skillInfoItems;
};

}  // namespace Quorval
