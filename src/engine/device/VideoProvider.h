#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class ShowResult { Failed, Skipped, Finished };

/// A source of rewarded videos, which it shows over everything else and on unscaled time.
class IVideoProvider {
public:
    virtual ~IVideoProvider() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual bool IsShowing() const = 0;
    /// `done` runs exactly once, on the main loop, when the video is no longer showing.
    virtual void Show(const std::string& placement, std::function<void(ShowResult)> done) = 0;
};

}  // namespace Engine
