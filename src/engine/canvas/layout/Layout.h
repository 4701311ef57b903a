#pragma once

#include <vector>

#include "engine/canvas/WidgetPart.h"

namespace Engine {

/// Places its active children. While it is disabled they stay where they are and may be moved freely.
class Layout : public WidgetPart {
public:
    void Describe(Fields& fields) override;

    Insets padding;
    /// Where the children go when there is room to spare.
    Anchor align = Anchor::Center;

protected:
    std::vector<Widget*> Items() const;
};

}  // namespace Engine
