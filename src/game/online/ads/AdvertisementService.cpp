/*
 * Runs one rewarded video at a time and decides whether a placement may be used. The public show
 * methods all lead to Show, which remembers the request in _showing, stops game time and starts
 * the provider. The provider's answer arrives in OnVideoEnded, which undoes the stop, records the
 * use, tells the caller and reports to analytics. The limits live in the preferences, as a count
 * per day or as the time of the last use.
 */
#include "game/online/ads/AdvertisementService.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/WhileAlive.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/online/OnlineSettings.h"
#include "game/online/ads/HouseVideoProvider.h"
#include "game/online/analytics/IAnalyticsService.h"

namespace Quorval {
namespace {

using Ads = AdvertisementService;

/// Preferences hold 32 bits. Read as unsigned, a Unix time fits them until 2106.
bool HasPassedSince(const char* timeKey, int seconds) {
    const Preferences& prefs = Runtime::Prefs();
    // A key that was never stored allows the use. With a 12-hour limit, a use stored at 1000000
    // allows the next from 1043200 on.
    return !prefs.Has(timeKey) ||
           TimeUtils::GetTimestamp() - static_cast<std::uint32_t>(prefs.GetInt(timeKey)) >= seconds;
}

void StoreNow(const char* timeKey) {
    Runtime::Prefs().SetInt(timeKey, static_cast<int>(TimeUtils::GetTimestamp()));
}

/// Asking on a new day starts that day's count.
int SpeedUpsToday() {
    Preferences& prefs = Runtime::Prefs();
    const int today = Clock::Now().DayOfYear();
    if (prefs.GetInt(Ads::CaseOpenSpeedUpTimeKey) != today) {
        prefs.SetInt(Ads::CaseOpenSpeedUpTimeKey, today);
        prefs.SetInt(Ads::CaseOpenSpeedUpCountKey, 0);
    }
    return prefs.GetInt(Ads::CaseOpenSpeedUpCountKey);
}

bool LimitAllows(AdsKeysType placement) {
    switch (placement) {
        case AdsKeysType::caseOpenSpeedUp: return SpeedUpsToday() < Ads::CaseOpenSpeedUpMaxCount;
        case AdsKeysType::additionalFreeCase:
            return HasPassedSince(Ads::AdditionalFreeCaseTimeKey, Ads::AdditionalFreeCaseNextTimeSeconds);
        case AdsKeysType::tankShopGenerateSpeedUp:
            return HasPassedSince(Ads::TankShopGenerateSpeedUpTimeKey, Ads::TankShopGenerateSpeedUpNextTimeSeconds);
        case AdsKeysType::doubleReward: break;
    }
    return true;
}

void RecordUse(AdsKeysType placement) {
    switch (placement) {
        case AdsKeysType::caseOpenSpeedUp:
            // SpeedUpsToday runs first and may reset the count. A video that starts with 9 uses
            // counted and ends after midnight is stored as the new day's use 1, not as 10.
            return Runtime::Prefs().SetInt(Ads::CaseOpenSpeedUpCountKey, SpeedUpsToday() + 1);
        case AdsKeysType::additionalFreeCase: return StoreNow(Ads::AdditionalFreeCaseTimeKey);
        case AdsKeysType::tankShopGenerateSpeedUp: return StoreNow(Ads::TankShopGenerateSpeedUpTimeKey);
        case AdsKeysType::doubleReward: break;
    }
}

std::string NameOf(auto member) {
    return std::string(EnumName(member));
}

}  // namespace

void AdvertisementService::OnCreate() {
    videos = std::make_shared<HouseVideoProvider>();
}

void AdvertisementService::Init() {
    // The provider must be in place by now, so a replacement for the one made in OnCreate has to
    // be set before this call.
    if (videos->IsSupported()) videos->Initialize(OnlineSettings::Instance().adsGameId, false);
}

bool AdvertisementService::IsReady(AdsKeysType placement) const {
    // The limit is checked only when the provider is ready. For a case speed-up this check can
    // itself write the new day and a zero count to the preferences.
    return videos->IsReady(NameOf(placement)) && LimitAllows(placement);
}

void AdvertisementService::ShowCaseOpenSpeedUp(Behaviour& owner, Callback callback) {
    Show(AdsKeysType::caseOpenSpeedUp, owner, std::move(callback));
}

void AdvertisementService::ShowDoubleReward(Behaviour& owner, Callback callback) {
    Show(AdsKeysType::doubleReward, owner, std::move(callback));
}

void AdvertisementService::ShowAdditionalFreeCase(Behaviour& owner, Callback callback) {
    Show(AdsKeysType::additionalFreeCase, owner, std::move(callback));
}

void AdvertisementService::ShowTankShopGenerateSpeedUp(Behaviour& owner, Callback callback) {
    Show(AdsKeysType::tankShopGenerateSpeedUp, owner, std::move(callback));
}

void AdvertisementService::ShowRewardedAd(AdsKeysType placement) {
    // With no callback to run, OnVideoEnded ends the blocking operation for this caller.
    Show(placement, *this, {});
}

void AdvertisementService::Show(AdsKeysType placement, Behaviour& owner, Callback callback) {
    // The order matters: a provider that is not initialized is never asked whether it is ready. A
    // refusal still ends the caller's blocking operation, or the interface would stay blocked.
    if (_showing || !videos->IsInitialized() || !IsReady(placement)) {
        notify(NotificationType::UIBlockingOperationEnd);
        return log("ShowRewardedAd dont Ready");
    }
    log("ShowRewardedAd IsReady");
    // This is stored before the provider starts, because a provider may answer within its Show
    // call, as the house clip does when it cannot be loaded, and OnVideoEnded needs the value. The
    // time scale is also read before it is set to 0.
    _showing = {placement, owner, std::move(callback), Clock::TimeScale()};
    Clock::SetTimeScale(0);
    videos->Show(NameOf(placement), WhileAlive(*this, [this](ShowResult result) { OnVideoEnded(result); }));
}

void AdvertisementService::OnVideoEnded(ShowResult result) {
    // Emptying _showing before the callback lets that callback start another video. value() throws
    // if no video was being shown.
    const Showing shown = std::exchange(_showing, std::nullopt).value();
    Clock::SetTimeScale(shown.timeScaleBefore);
    // Before the callback, which redraws its button from the limit.
    if (result == ShowResult::Finished) RecordUse(shown.placement);

    if (shown.owner && shown.AdResult) {
        shown.AdResult(result);
    } else {
        notify(NotificationType::UIBlockingOperationEnd);
    }

    _analyticsService->VideoAdsWatch(NameOf(shown.placement), NameOf(result));
    switch (result) {
        case ShowResult::Failed: return logError("The ad failed to be shown.");
        case ShowResult::Skipped: return log("The ad was skipped before reaching the end.");
        case ShowResult::Finished: return log("The ad was successfully shown.");
    }
}

}  // namespace Quorval
