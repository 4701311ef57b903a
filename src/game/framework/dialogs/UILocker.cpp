/*
 * Removes the blocking object from the scene; a repeated request is logged as an error and
 * otherwise ignored.
 */
#include "game/framework/dialogs/UILocker.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {
const Registered<UILocker> registered;
}

void UILocker::destroy() {
    if (std::exchange(_isDestroyed, true)) return Log::Error("Trying to destroy already destroyed object");
    Self().Destroy();
}

}  // namespace QuorvalDI
