#pragma once

#include <optional>
#include <string>

#include "game/framework/Namespaces.h"

namespace Engine {
class Behaviour;
}

namespace Quorval {

/// The start of the two database managers, for code that must not see their tables. The game tables load first, a
/// table a frame, and then the player's.
class IDatabaseManagers {
public:
    /// The one there is, which reads the managers' own state.
    static const IDatabaseManagers& Get();

    virtual ~IDatabaseManagers() = default;

    /// Runs the loads as routines of `initScript`. Does nothing while a load runs or after one has succeeded.
    virtual void Init(Behaviour& initScript) const = 0;
    /// Both are loaded.
    virtual bool WasInited() const = 0;
    /// Each from 0 to 1.
    virtual float GameLoadingProgress() const = 0;
    virtual float UserLoadingProgress() const = 0;
    /// Why a load stopped, if one did: the game tables' reason first.
    virtual std::optional<std::string> LoadError() const = 0;
};

}  // namespace Quorval
