#pragma once

#include "engine/scene/Fields.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// Whether a pool shrinks again.
struct GamePoolSettings {
    void Describe(Fields& fields) {
        fields.Optional("isUseAverageCount", isUseAverageCount);
        fields.Optional("averageCount", averageCount);
    }

    /// An instance that comes back while there are more than `averageCount` is destroyed.
    bool isUseAverageCount = false;
    int averageCount = 0;
};

}  // namespace QuorvalDI
