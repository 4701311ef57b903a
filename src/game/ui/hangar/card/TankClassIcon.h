#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/types/TankTypes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The badge of a tank's class, with its name.
class TankClassIcon : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// A value that is no class changes nothing.
    void SetClass(TankTypes tankType);

private:
    Ref<Image> _iconImage;
    Ref<Text> _typeText;
    Asset<Picture> _spriteMTB;
    Asset<Picture> _spriteLight;
    Asset<Picture> _spriteTankDestroyer;
};

}  // namespace Quorval
