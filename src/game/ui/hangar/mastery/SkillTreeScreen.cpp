#include "game/ui/hangar/mastery/SkillTreeScreen.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/hangar/mastery/SkillItem.h"

namespace Quorval {

namespace {

const Registered<SkillTreeScreen> registered;

void PlayAt(Object& effect, const SkillItem& node) {
    effect.SetActive(false);
    effect.SetPosition(node.Self().Position());
    effect.SetActive(true);
}

}  // namespace

void SkillTreeScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("map", _map);
    fields.Required("skillPointsText", _skillPointsText);
    fields.Required("upgradeEffect", _upgradeEffect);
    fields.Required("commonUpgradeEffect", _commonUpgradeEffect);
}

void SkillTreeScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    subscribe(NotificationType::ShowUpdateSkillFx, [this](SkillItem* node) {
        Sounds::PlayJingle(Sounds::MusicFXMasteryUpgrade);
        PlayAt(*_upgradeEffect, *node);
    });
    subscribe(NotificationType::ShowUpdateCommonSkillFx,
              [this](SkillItem* node) { PlayAt(*_commonUpgradeEffect, *node); });
    dispatch(NotificationType::SwitchToMastery);
    _playerDataService->AddPlayerDataBinding(
        *this, [this](bool) { _skillPointsText->Set(Format("{0}", _playerDataService->SkillPoints())); });
}

}  // namespace Quorval
