#include "engine/core/EnumName.h"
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
                             const double number = words.Number(-1);
                             if (number < 0) return Dialogs::Show(*shown);
                             Dialogs::Show(*shown, DialogCreationOptions::None, static_cast<int>(number));
                         }};

}  // namespace
}  // namespace Quorval
