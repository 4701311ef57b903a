#pragma once

#include <functional>
#include <string_view>

namespace Engine {

class Object;

using ObjectTest = std::function<bool(const Object&)>;

/// The shallowest descendant of `top` that fits `path` and passes `test`. Each name in the path may lie any depth
/// below the one before.
Object* FindBelow(const Object& top, std::string_view path, const ObjectTest& test);

/// How content refers to objects: "." is `from`, ".." its parent, and anything else is looked for below `from`, then
/// ever further out, but never outside `scope`.
Object* FindNearest(Object& from, const Object& scope, std::string_view path, const ObjectTest& test);

}  // namespace Engine
