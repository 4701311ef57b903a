#pragma once

#include <memory>
#include <optional>

#include "game/framework/core/Service.h"
#include "game/online/ads/IAdvertisementService.h"

namespace Quorval {

class IAnalyticsService;

/// Shows rewarded videos with the game's time stopped, and keeps their limits in the preferences.
class AdvertisementService : public Service, public IAdvertisementService {
public:
    using InjectionAlias = IAdvertisementService;

    static constexpr int CaseOpenSpeedUpMaxCount = 10;
    static constexpr int AdditionalFreeCaseNextTimeSeconds = 12 * 3600;
    static constexpr int TankShopGenerateSpeedUpNextTimeSeconds = 12 * 3600;

    /// The game's own clip unless another provider is put in its place.
    std::shared_ptr<IVideoProvider> videos;

    bool CaseOpenSpeedUpReady() override { return IsReady(AdsKeysType::caseOpenSpeedUp); }
    bool DoubleRewardReady() override { return IsReady(AdsKeysType::doubleReward); }
    bool AdditionalFreeCaseReady() override { return IsReady(AdsKeysType::additionalFreeCase); }
    bool TankShopGenerateSpeedUpReady() override { return IsReady(AdsKeysType::tankShopGenerateSpeedUp); }

    void Init() override;

    void ShowCaseOpenSpeedUp(Behaviour& owner, Callback callback) override;
    void ShowDoubleReward(Behaviour& owner, Callback callback) override;
    void ShowAdditionalFreeCase(Behaviour& owner, Callback callback) override;
    void ShowTankShopGenerateSpeedUp(Behaviour& owner, Callback callback) override;
    void ShowRewardedAd(AdsKeysType placement) override;

private:
    /// The video that is on screen. A refused show never becomes one, so it leaves no callback behind.
    struct Showing {
        AdsKeysType placement;
        Ref<Behaviour> owner;
        Callback AdResult;
        float timeScaleBefore;
    };

    void OnCreate() override;
    bool IsReady(AdsKeysType placement) const;
    void Show(AdsKeysType placement, Behaviour& owner, Callback callback);
    void OnVideoEnded(ShowResult result);

    Inject<IAnalyticsService> _analyticsService{this};
    std::optional<Showing> _showing;
};

}  // namespace Quorval
