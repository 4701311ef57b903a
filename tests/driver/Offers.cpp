/*
 * Registers a script command that shows the dialog of the starter or the super starter offer.
 */
#include "game/data/settings/OffersSettings.h"
#include "game/framework/core/App.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/utility/TimeUtils.h"
#include "tests/driver/Script.h"

namespace Quorval {
namespace {

const ScriptCommand offer{"offer starter|super", "open an offer's dialog, which the game never does by itself",
                          [](Driver&, ScriptCommand::Arguments& words) {
                              const OffersSettings& settings = App::Get<OffersSettings>();
                              // Any word but "super" picks the starter pack. This is a copy, so
                              // the time set below does not reach the shared settings.
                              OfferInfo shown = words.Word() == "super" ? settings.SuperStarterPackOfferInfo
                                                                        : settings.StarterPackOfferInfo;
                              // Stamped with the current time, since the dialog is shown on
                              // demand.
                              shown.timeFromStart = static_cast<int>(TimeUtils::GetTimestamp());
                              Dialogs::Show(ViewName::OfferScreen, DialogCreationOptions::None, shown);
                          }};

}  // namespace
}  // namespace Quorval
