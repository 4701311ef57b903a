/*
 * Holds one copy of the bookkeeping in memory and writes it back on a direct `SaveOptions` or on a
 * `SaveOffersOptions` notification; the starters do nothing and the current list stays empty.
 */
#pragma once

#include "game/data/services/IOffersService.h"
#include "game/framework/core/Service.h"

namespace Quorval {

/// Keeps the offers' bookkeeping as JSON in the player's profile.
class OffersService : public Service, public IOffersService {
public:
    using InjectionAlias = IOffersService;

    OffersOptions& OffersOptionsObject() override { return _offersOptions; }
    std::vector<const OfferInfo*> GetCurrentOffers() const override { return {}; }
    void InitOfferOptions() override;
    void StartStarterPackOffer() override {}
    void StartDoubleStarterPackOffer() override {}
    void StartRankOffer(int /*rank*/) override {}
    void SaveOptions() override;

private:
    std::vector<NotificationType> observedNotifications() const override {
        return {NotificationType::SaveOffersOptions};
    }
    // Neither argument matters, since `SaveOffersOptions` is the one type observed.
    void onNotification(NotificationType, const Payload&) override { SaveOptions(); }

    OffersOptions _offersOptions;
};

}  // namespace Quorval
