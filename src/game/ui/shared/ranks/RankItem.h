#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A rank's badge, with its number and its name where the layout has room for them.
class RankItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Works on an inactive badge too.
    void SetRank(int rank);

private:
    Ref<Image> _icon;
    Ref<Text> _rankText;
    Ref<Text> _rankNameText;
};

}  // namespace Quorval
