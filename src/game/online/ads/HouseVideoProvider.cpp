/*
 * Creates a new HouseVideo for each show and passes the result callback to it. A clip that cannot
 * be created is logged and answered with Failed before Show returns.
 */
#include "game/online/ads/HouseVideoProvider.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/online/ads/HouseVideo.h"

namespace Quorval {

bool HouseVideoProvider::IsShowing() const {
    return _video && _video->IsPlaying();
}

void HouseVideoProvider::Show(const std::string& /*placement*/, std::function<void(ShowResult)> done) {
    try {
        _video = Instantiate("Video/HouseVideo").Require<HouseVideo>();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return done(ShowResult::Failed);
    }
    // The callback is moved only here, so the catch block above still holds it.
    _video->Play(std::move(done));
}

}  // namespace Quorval
