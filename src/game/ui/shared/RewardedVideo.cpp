/*
 * Brackets a rewarded video with a screen block, which is lifted whatever the result, and before
 * the reward runs, so the reward may open screens itself.
 */
#include "game/ui/shared/RewardedVideo.h"

#include "game/framework/core/App.h"
#include "game/framework/dialogs/Dialogs.h"

namespace Quorval {

void WatchVideo(ShowVideo show, std::function<void()> reward) {
    Dialogs::StartBlocking();
    (App::Get<IAdvertisementService>().*show)(*App::Instance, [reward = std::move(reward)](ShowResult result) {
        Dialogs::EndBlocking();
        if (result == ShowResult::Finished) reward();
    });
}

}  // namespace Quorval
