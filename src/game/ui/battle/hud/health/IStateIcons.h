#pragma once

#include <string_view>

namespace Quorval {

/// A row of icons over a tank for the states that it is in, such as stunned or burning.
class IStateIcons {
public:
    virtual ~IStateIcons() = default;

    /// Restarts the icon of that name when it is showing already.
    virtual void AddEnemyStateIndicator(float seconds, std::string_view iconName) = 0;
};

}  // namespace Quorval
