#pragma once

#include <string>
#include <vector>

namespace Quorval {

struct OfferInfo;

/// The bookkeeping of the special offers, kept in the profile. Times are Unix seconds.
struct OffersOptions {
    static constexpr int RankOfferCount = 13;

    int starterPackStartTime = 0;
    int beginnerStarterPackStartTime = 0;
    bool beginnerStarterPackBuyed = false;
    int superStarterPackStartTime = 0;
    bool superStarterPackBuyed = false;
    std::vector<int> ranksOfferStartTime = std::vector<int>(RankOfferCount);
    std::vector<std::string> RefundOrder1;
    std::vector<std::string> RefundOrder2;
    std::vector<std::string> RefundOrder3;

    void ForEachField(auto&& visit) {
        visit("starterPackStartTime", starterPackStartTime);
        visit("beginnerStarterPackStartTime", beginnerStarterPackStartTime);
        visit("beginnerStarterPackBuyed", beginnerStarterPackBuyed);
        visit("superStarterPackStartTime", superStarterPackStartTime);
        visit("superStarterPackBuyed", superStarterPackBuyed);
        visit("ranksOfferStartTime", ranksOfferStartTime);
        visit("RefundOrder1", RefundOrder1);
        visit("RefundOrder2", RefundOrder2);
        visit("RefundOrder3", RefundOrder3);
    }
};

/// The state of the special offers. The game runs no offer at present: none is ever current, and none starts.
class IOffersService {
public:
    virtual ~IOffersService() = default;

    /// Change it, then `SaveOptions` or send `SaveOffersOptions`.
    virtual OffersOptions& OffersOptionsObject() = 0;
    virtual std::vector<const OfferInfo*> GetCurrentOffers() const = 0;
    /// Loads the bookkeeping from the profile.
    virtual void InitOfferOptions() = 0;
    virtual void StartStarterPackOffer() = 0;
    virtual void StartDoubleStarterPackOffer() = 0;
    virtual void StartRankOffer(int rank) = 0;
    virtual void SaveOptions() = 0;

    /// Waits to be shown when the rank screen closes.
    const OfferInfo* LastOffer = nullptr;
    // The goods of the offer last taken, for the top bar to fly in.
    int BuyedCoinsCount = 0;
    int BuyedGemsCount = 0;
    int BuyedCardId = 0;
    int BuyedCardsCount = 0;
};

}  // namespace Quorval
