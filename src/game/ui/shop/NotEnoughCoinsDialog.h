#pragma once

#include "game/framework/alerts/AlertDialog.h"

namespace Quorval {
class IPlayerDataService;
struct ItemRecord;
}  // namespace Quorval

namespace QuorvalDI {

/// Offers to turn gems into the coins that are missing, at the rate of the shop's smallest exchange.
class NotEnoughCoinsDialog : public AlertDialog {
public:
    /// Its buttons show whatever the type.
    AlertDialog& SetType(AlertDialogType type) override;
    /// The missing coins are the alert's payload, not the data.
    void InitWithData(const Payload& data) override;

private:
    void OnAnswered(AlertCloseResult result) override;
    bool BuyCoins();

    Inject<Quorval::IPlayerDataService> _playerDataService{this};
    const Quorval::ItemRecord* _itemRecord = nullptr;
    int _needCoins = 0;
    /// Their price in gems.
    int _needGold = 0;
};

}  // namespace QuorvalDI
