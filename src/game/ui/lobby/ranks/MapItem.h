#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// An arena's picture and name.
class MapItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// An unknown id changes nothing. Works on an inactive item too.
    void SetMap(int idArena);

private:
    Ref<Image> _image;
    Ref<Text> _nameText;
};

}  // namespace Quorval
