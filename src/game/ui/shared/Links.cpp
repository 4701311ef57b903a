#include "game/ui/shared/Links.h"

#include "engine/canvas/Text.h"
#include "engine/device/Desktop.h"
#include "engine/scene/WhileAlive.h"
#include "game/framework/core/App.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/ui/shared/Wording.h"

namespace Quorval {

void OpenLink(const std::string& url) {
    // A mail link carries its subject and body; the address is what the player can use.
    const std::string shown = url.starts_with("mailto:") ? url.substr(7, url.find('?') - 7) : url;
    Use<Desktop>().OpenUrl(url, WhileAlive(*App::Instance, [shown] {
                               Dialogs::Alert({.Title = Worded("ids_link_failed_title"),
                                               .Body = Worded("ids_link_failed", Text::Escape(shown)),
                                               .PositiveButtonText = Worded("ids_ok")});
                           }));
}

}  // namespace Quorval
