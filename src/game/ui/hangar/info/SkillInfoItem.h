#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct ActiveAbilitySettings;

/// One ability of a tank: its icon, its name and what it does.
class SkillInfoItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetInfoData(const ActiveAbilitySettings& settings);

private:
    Ref<Image> _iconImage;
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
};

/// The stand-by picture for an ability that has no icon.
Asset<Picture> AbilityIcon(const ActiveAbilitySettings& settings);

}  // namespace Quorval
