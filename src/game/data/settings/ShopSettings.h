#pragma once

#include "game/data/types/EconomyTypes.h"
#include "game/framework/Namespaces.h"

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Quorval {

/// A bundle of gems or keys.
struct ShopBundle {
    std::string name;  ///< A text key.
    MoneyType moneyType = MoneyType::Gems;
    int count = 0;
    bool mostPopular = false;
    bool bestValue = false;
    std::string icon;  ///< The resource path of a picture.

    void Describe(Fields& fields);
};

/// An exchange of gems for coins.
struct ExchangeProduct {
    /// The id of the item whose `cost` is the gems paid and whose `cardCost` is the coins received.
    int ItemSetting = 0;
    std::string Name;  ///< A text key.
    bool MostPopular = false;
    bool BestValue = false;
    std::string Icon;  ///< The resource path of a picture.

    void Describe(Fields& fields);
};

/// The shop's fixed products, each list in the order in which it is shown, smallest first.
struct ShopSettings {
    std::vector<ShopBundle> gemBundles;
    std::vector<ShopBundle> keyBundles;
    std::vector<ExchangeProduct> exchangeProducts;
    /// Tanks that are given away, each by the item of its first level.
    std::vector<int> productTanks;

    static const ShopSettings& Instance();
    void Describe(Fields& fields);
};

}  // namespace Quorval
