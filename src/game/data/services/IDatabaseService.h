#pragma once

#include <optional>
#include <string>

#include "game/framework/Namespaces.h"

namespace Engine {
class Behaviour;
}

namespace Quorval {

/// Brings up the game tables and the player's database before anything reads them.
class IDatabaseService {
public:
    virtual ~IDatabaseService() = default;

    /// Loads both, a table a frame, as routines of `owner`. Does nothing while a load runs or after one has succeeded.
    virtual void Load(Behaviour& owner) = 0;
    virtual bool IsLoaded() const = 0;
    /// From 0 to 1, over both.
    virtual float LoadingProgress() const = 0;
    /// Why the load stopped, if it did: the game tables' reason first.
    virtual std::optional<std::string> LoadError() const = 0;
};

}  // namespace Quorval
