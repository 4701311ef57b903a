#pragma once

#include <functional>

#include "engine/device/VideoProvider.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Behaviour;
}

namespace Quorval {

/// What a video is watched for. The members' names are the placement ids.
enum class AdsKeysType { caseOpenSpeedUp, doubleReward, additionalFreeCase, tankShopGenerateSpeedUp };

/// Rewarded videos and their limits.
///
/// A caller starts a blocking operation, shows the video, ends the operation in its callback and grants the reward
/// if the result is `Finished`. When the show is refused or the owner has gone, the callback does not run and the
/// service ends the operation itself.
class IAdvertisementService {
public:
    using Callback = std::function<void(ShowResult)>;

    // The preferences that hold the limits.
    static constexpr char CaseOpenSpeedUpTimeKey[] = "CaseOpenSpeedUpTimeKey";
    static constexpr char CaseOpenSpeedUpCountKey[] = "CaseOpenSpeedUpCountKey";
    static constexpr char AdditionalFreeCaseTimeKey[] = "AdditionalFreeCaseTimeKey";
    static constexpr char TankShopGenerateSpeedUpTimeKey[] = "TankShopGenerateSpeedUpTimeKey";

    virtual ~IAdvertisementService() = default;

    virtual bool CaseOpenSpeedUpReady() = 0;
    virtual bool DoubleRewardReady() = 0;
    virtual bool AdditionalFreeCaseReady() = 0;
    virtual bool TankShopGenerateSpeedUpReady() = 0;

    virtual void Init() = 0;

    virtual void ShowCaseOpenSpeedUp(Behaviour& owner, Callback callback) = 0;
    virtual void ShowDoubleReward(Behaviour& owner, Callback callback) = 0;
    virtual void ShowAdditionalFreeCase(Behaviour& owner, Callback callback) = 0;
    virtual void ShowTankShopGenerateSpeedUp(Behaviour& owner, Callback callback) = 0;
    virtual void ShowRewardedAd(AdsKeysType placement) = 0;
};

}  // namespace Quorval
