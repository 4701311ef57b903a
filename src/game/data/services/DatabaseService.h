#pragma once

#include "game/data/services/IDatabaseService.h"
#include "game/framework/core/Service.h"

namespace Quorval {

/// Loads the game tables and then the player's database.
class DatabaseService : public Service, public IDatabaseService {
public:
    using InjectionAlias = IDatabaseService;

    void Load(Behaviour& owner) override;
    bool IsLoaded() const override;
    float LoadingProgress() const override;
    std::optional<std::string> LoadError() const override;
};

}  // namespace Quorval
