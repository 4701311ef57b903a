#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The kinds of round that a gun's selector steps through. What a battle tank fires is up to its weapon alone.
struct Brask_Ammunation {
    std::vector<std::string> ammunations;

    static Asset<Brask_Ammunation> Instance() {
        return Resources::Load<Brask_Ammunation>("Brask Assets/Brask_Ammunation");
    }
    void Describe(Fields& fields) { fields.Required("ammunations", ammunations); }
};

}  // namespace Quorval
