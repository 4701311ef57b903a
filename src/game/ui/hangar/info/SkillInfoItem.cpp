/*
 * Fills one row from an ability's settings: the type leads to the ability's record and from there
 * to the item that holds the text keys, while the icon is found by the type's name alone.
 */
#include "game/ui/hangar/info/SkillInfoItem.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/AbilityTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/settings/ActiveAbilitySettings.h"

namespace Quorval {

namespace {
const Registered<SkillInfoItem> registered;
}

void SkillInfoItem::Describe(Fields& fields) {
    fields.Required("iconImage", _iconImage);
    fields.Required("titleText", _titleText);
    fields.Required("descriptionText", _descriptionText);
}

void SkillInfoItem::SetInfoData(const ActiveAbilitySettings& settings) {
    const AbilityRecord* ability = DBManager::abilityTable().GetRecordByType(settings.abilityType);
    // A missing record at either step leaves the item null, and both texts then get an empty key.
    const ItemRecord* item = ability ? DBManager::itemTable().GetRecordById(ability->idItem) : nullptr;
    _iconImage->SetPicture(AbilityIcon(settings));
    _titleText->SetKey(item ? item->name : "");
    _descriptionText->SetKey(item ? item->description : "");
}

Asset<Picture> AbilityIcon(const ActiveAbilitySettings& settings) {
    // The enum name is part of the path, so renaming a value means renaming its picture.
    return ItemRecord::LoadIcon("Media/AbilityIcons/" + std::string(EnumName(settings.abilityType)));
}

}  // namespace Quorval
