#pragma once

namespace Quorval {

/// Changes between the lobby and the arenas, always by way of the loader scene.
class ILevelLoaderService {
public:
    virtual ~ILevelLoaderService() = default;

    /// The scene that is being loaded, or was loaded last.
    virtual int LevelForLoad() const = 0;
    virtual void SetLevelForLoad(int level) = 0;
    /// The scene that a restart goes to.
    virtual int LastSavedLevel() const = 0;
    virtual void SetLastSavedLevel(int level) = 0;

    /// Asking for `LevelForLoad` again does nothing unless forced. Any other load that is under way is given up, and a
    /// level that is no arena scene leads to the lobby.
    virtual void LoadLevel(int level, bool forceLoad) = 0;
};

}  // namespace Quorval
