#include "game/framework/core/Injector.h"

namespace QuorvalDI {

void Injector::injectFields(Injectable& instance) const {
    for (InjectionPoint* field : instance._injectionPoints) {
        // An object injected before the map is built, or a field declared with a class instead of its alias, finds
        // nothing here: the filling ends quietly, and this field and those after it keep what they held.
        void* target = _resolver(field->_key);
        if (!target) return;
        field->_target = target;
    }
}

}  // namespace QuorvalDI
