#include "game/data/services/OffersService.h"

#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/StoredObject.h"

namespace Quorval {

void OffersService::InitOfferOptions() {
    const std::string& stored = UserDBManager::user().Current().offerOptions;
    if (stored.empty()) {
        _offersOptions = {};
        SaveOptions();
    } else {
        _offersOptions = StoredObject::Read<OffersOptions>(stored, "offerOptions");
    }
}

void OffersService::SaveOptions() {
    UserRecord& user = UserDBManager::user().Current();
    // An offer that was marked as taken in a purchase that failed is on offer again.
    UserDBManager::OnRollback([this, before = user.offerOptions] {
        _offersOptions = before.empty() ? OffersOptions{} : StoredObject::Read<OffersOptions>(before, "offerOptions");
    });
    user.Change([&] { user.offerOptions = StoredObject::Write(_offersOptions); });
}

}  // namespace Quorval
