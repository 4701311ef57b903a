/*
 * Maps a tank class to its picture and its localized name.
 */
#include "game/ui/hangar/card/TankClassIcon.h"

#include "engine/scene/Fields.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

const Registered<TankClassIcon> tankClassIconType;

void TankClassIcon::Describe(Fields& fields) {
    fields.Required("iconImage", _iconImage);
    fields.Required("typeText", _typeText);
    fields.Required("spriteMTB", _spriteMTB);
    fields.Required("spriteLight", _spriteLight);
    fields.Required("spriteTankDestroyer", _spriteTankDestroyer);
}

void TankClassIcon::SetClass(TankTypes tankType) {
    switch (tankType) {
        case TankTypes::MBT: _iconImage->SetPicture(_spriteMTB); break;
        case TankTypes::Light: _iconImage->SetPicture(_spriteLight); break;
        case TankTypes::TankDestroyer: _iconImage->SetPicture(_spriteTankDestroyer); break;
        // Leaves before the name is set, so picture and name both keep the class shown before and
        // still match each other. A new class needs a case here as well as a picture.
        default: return;
    }
    _typeText->SetKey(std::string(ClassNameKey(tankType)));
}

}  // namespace Quorval
