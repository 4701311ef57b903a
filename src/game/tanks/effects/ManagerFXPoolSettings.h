#pragma once

#include "game/framework/pools/GamePoolSettings.h"

namespace Quorval {

/// On an effect's template, the settings of its pool.
class ManagerFXPoolSettings : public Behaviour {
public:
    void Describe(Fields& fields) override { fields.Required("gamePoolSettings", gamePoolSettings); }

    GamePoolSettings gamePoolSettings;
};

}  // namespace Quorval
