#include "game/ui/hangar/mastery/SkillItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/ui/shared/SkillRules.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {
const Registered<SkillItem> registered;
}

void SkillItem::Describe(Fields& fields) {
    fields.Optional("skillCode", _skillCode);
    fields.Optional("skillType", _skillType);
    fields.Required("button", _button);
    fields.Required("bgImage", _bgImage);
    fields.Required("iconImage", _iconImage);
    fields.Required("glow", _glow);
    fields.Required("nameText", _nameText);
    fields.Required("countHolder", _countHolder);
    fields.Required("countText", _countText);
    fields.Required("lockHolder", _lockHolder);
    fields.Optional("links", _links);
}

void SkillItem::onAppInitialized() {
    const auto* skill = SkillTreeRecord();
    const ItemRecord* item = skill ? DBManager::itemTable().GetRecordById(skill->idItem) : nullptr;
    if (item) _nameText->SetKey(item->name);
    _glow->color = ClassColor();
    _button->clicked.Connect(*this, &SkillItem::OnSkillItemClick);
    subscribe(NotificationType::UpdateSkills, &SkillItem::Redraw);
    Redraw();
}

const SkillTreeRecord* SkillItem::SkillTreeRecord() const {
    return _skillCode.empty() ? nullptr : DBManager::skillTreeTable().GetRecordByCode(_skillCode);
}

Color SkillItem::ClassColor() const {
    const GameSettings& settings = GameSettings::Instance();
    switch (_skillType) {
        case SkillTreeType::MBT: return settings.SkillColorMBT;
        case SkillTreeType::Light: return settings.SkillColorLight;
        case SkillTreeType::TankDestroyer: return settings.SkillColorTankDestroyer;
        case SkillTreeType::LightAndMBT: return settings.SkillColorLightAndMBT;
        case SkillTreeType::MBTAndTankDestroyer: return settings.SkillColorMBTAndTankDestroyer;
        case SkillTreeType::TankDestroyerAndLight: return settings.SkillColorTankDestroyerAndLight;
        case SkillTreeType::MBTCommon: return settings.SkillColorMBTCommon;
        case SkillTreeType::LightCommon: return settings.SkillColorLightCommon;
        case SkillTreeType::TankDestroyerCommon: return settings.SkillColorTankDestroyerCommon;
    }
    return settings.SkillColorDisabled;
}

void SkillItem::Redraw() {
    const auto* skill = SkillTreeRecord();
    const int level = skill ? LearnedLevel(*skill) : 0;
    const bool available = skill && UnmetRequirements(*skill).empty();
    const bool learned = available && level > 0;
    const Color disabledColor = GameSettings::Instance().SkillColorDisabled;

    SetShown(_lockHolder, !available);
    SetShown(_countHolder, available);
    SetShown(_glow, learned);
    _bgImage->color = learned ? ClassColor() : disabledColor;
    _iconImage->grey = !available;
    for (const Ref<Graphic>& link : _links)
        link->color = (IsCommon() ? learned : available) ? ClassColor() : disabledColor;
    if (!skill) return;

    _countText->Set(IsCommon() ? Format("{0}", level) : Format("{0} / {1}", level, skill->maxSkillLevel));
    if (std::exchange(_prevLevel, level).value_or(level) < level) {
        dispatch(IsCommon() ? NotificationType::ShowUpdateCommonSkillFx : NotificationType::ShowUpdateSkillFx, *this);
    }
}

void SkillItem::OnSkillItemClick() {
    Sounds::Play(Sounds::UITap);
    if (SkillTreeRecord()) Dialogs::Show(ViewName::SkillInfoUpgradeScreen, DialogCreationOptions::None, *this);
}

}  // namespace Quorval
