#pragma once

#include <functional>
#include <optional>

#include "engine/core/Json.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class UserInventoryTable;
class UserTable;

/// The opening data of the screen that asks for a choice between the progress on this device ("new") and in the
/// cloud ("old"). The JSON comes from a server and has not been checked any further than said here.
struct UserProfileScreenVO {
    std::function<void()> OnSelectNewProgress;
    std::function<void()> OnSelectOldProgress;
    UserTable* NewProgressUserTable = nullptr;
    UserInventoryTable* NewProgressUserInventoryTable = nullptr;
    /// An object.
    std::optional<Json> OldProgressUserTable;
    /// An array.
    std::optional<Json> OldProgressUserInventoryTable;
};

}  // namespace Quorval
