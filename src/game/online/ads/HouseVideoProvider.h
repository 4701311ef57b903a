#pragma once

#include "engine/device/VideoProvider.h"
#include "engine/scene/Ref.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class HouseVideo;

/// The game has no advertisers, so every placement shows a short clip of its own.
class HouseVideoProvider : public IVideoProvider {
public:
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& /*gameId*/, bool /*testMode*/) override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }
    bool IsReady(const std::string& /*placement*/) const override { return _initialized; }
    bool IsShowing() const override;
    void Show(const std::string& placement, std::function<void(ShowResult)> done) override;

private:
    bool _initialized = false;
    Ref<HouseVideo> _video;
};

}  // namespace Quorval
