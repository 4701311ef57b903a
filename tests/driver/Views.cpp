/*
 * Adds two commands to the driver's scripts, one that opens a view by name and one that opens the
 * profile choice with made-up cloud data. Both are constants at namespace scope, so their
 * constructors add them without a call from elsewhere, and both end in Dialogs::Show.
 */
#include "engine/core/EnumName.h"
#include "engine/core/Json.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/services/UserProfileScreenVO.h"
#include "game/framework/dialogs/Dialogs.h"
#include "tests/driver/Script.h"

namespace Quorval {
namespace {

const ScriptCommand view{"view NAME [N]",
                         "open a view, such as NotEnoughGoldDialog 20, with a whole number as its data",
                         [](Driver&, ScriptCommand::Arguments& words) {
                             const std::string name = words.Word();
                             const auto shown = EnumFromName<ViewName>(name);
                             if (!shown) throw std::runtime_error{"There is no view named " + name};
                             // A missing number becomes -1, which stands for no data, so a
                             // negative one typed in opens the view without data too. A fraction
                             // is cut: 20.9 is passed as 20.
                             const double number = words.Number(-1);
                             if (number < 0) return Dialogs::Show(*shown);
                             Dialogs::Show(*shown, DialogCreationOptions::None, static_cast<int>(number));
                         }};

const ScriptCommand choice{"choice",
                           "open the choice between this progress and a cloud profile's, as another account would",
                           [](Driver&, ScriptCommand::Arguments&) {
                               UserProfileScreenVO offer;
                               // The new side points at the running player's own tables, while the
                               // old side is parsed from fixed text.
                               offer.NewProgressUserTable = &UserDBManager::user();
                               offer.NewProgressUserInventoryTable = &UserDBManager::userInventory();
                               offer.OldProgressUserTable = Json::Parse(
                                   R"({"playerName": "Ironclad", "playerLevel": 7, "playerExp": 1840, "coins": 12500,
                                       "gems": 340})");
                               Dialogs::Show(ViewName::UserProfileScreen, DialogCreationOptions::NoShroud, offer);
                           }};

}  // namespace
}  // namespace Quorval
