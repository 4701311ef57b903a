#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

struct SkillTreeRecord;

/// The branch of a node, or the two that it joins. A common node follows the other skills of its class.
enum class SkillTreeType {
    MBT,
    Light,
    TankDestroyer,
    LightAndMBT,
    MBTAndTankDestroyer,
    TankDestroyerAndLight,
    MBTCommon,
    LightCommon,
    TankDestroyerCommon,
};

/// A node of the mastery tree: locked, open or learned.
class SkillItem : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    const std::string& SkillCode() const { return _skillCode; }
    SkillTreeType SkillType() const { return _skillType; }
    bool IsCommon() const { return _skillType >= SkillTreeType::MBTCommon; }
    /// Null for a node without a skill.
    const Quorval::SkillTreeRecord* SkillTreeRecord() const;
    Image& IconImage() const { return *_iconImage; }
    Color ClassColor() const;

private:
    void onAppInitialized() override;
    void Redraw();
    void OnSkillItemClick();

    std::string _skillCode;
    SkillTreeType _skillType = SkillTreeType::MBT;
    Ref<Button> _button;
    Ref<Image> _bgImage;
    Ref<Image> _iconImage;
    Ref<Image> _glow;
    Ref<Text> _nameText;
    Ref<Object> _countHolder;
    Ref<Text> _countText;
    Ref<Object> _lockHolder;
    /// The lines that lead here, lit once the node is open.
    std::vector<Ref<Graphic>> _links;

    /// The level at the last redraw.
    std::optional<int> _prevLevel;
};

}  // namespace Quorval
