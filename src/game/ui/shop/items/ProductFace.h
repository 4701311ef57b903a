#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// What bundles and exchanges show alike: a picture, a name, an amount and perhaps a tag.
class ProductFace {
public:
    void Describe(Fields& fields);

    void Show(const std::string& icon, const std::string& nameKey, int count) const;
    /// Best value wins over most popular.
    void ShowTag(bool mostPopular, bool bestValue) const;

private:
    Ref<Image> _icon;
    Ref<Text> _countText;
    Ref<Text> _nameText;
    Ref<Object> _tagHolder;
    Ref<Text> _tagText;
};

}  // namespace Quorval
