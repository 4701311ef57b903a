#pragma once

#include "engine/scene/Fields.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// A range of counts in a settings asset.
struct MinMaxData {
    void Describe(Fields& fields) {
        fields.Optional("minCount", minCount);
        fields.Optional("maxCount", maxCount);
    }

    bool IsZero() const { return minCount == 0 && maxCount == 0; }

    int minCount = 0;
    int maxCount = 0;
};

}  // namespace QuorvalDI
