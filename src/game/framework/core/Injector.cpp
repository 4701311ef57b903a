#include "game/framework/core/Injector.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace QuorvalDI {

void Injector::injectFields(Injectable& instance) const {
    for (InjectionPoint* field : instance._injectionPoints) {
        field->_target = _resolver(field->_key);
        if (field->_target) continue;
        Log::Error("Injection Error: Can't inject '{0}' into '{1}'", InjectionKeyName(field->_key),
                   TypeName(typeid(instance)));
        return;
    }
}

}  // namespace QuorvalDI
