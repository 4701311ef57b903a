#pragma once

#include <set>
#include <string>

#include "engine/scene/Module.h"

namespace Engine {

/// Rights that a platform hands out at run time. A desktop has nobody to ask, so every request is granted.
class Permissions : public Module {
public:
    bool IsGranted(const std::string& permission) const { return granted.contains(permission); }
    void Request(const std::string& permission) { granted.insert(permission); }

private:
    std::set<std::string> granted;
};

}  // namespace Engine
