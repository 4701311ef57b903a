#pragma once

#include "game/framework/Namespaces.h"

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Quorval {

/// The names that are suggested to the player, and those that bots play under.
struct RandomNamesSettings {
    std::vector<std::string> RandomNamesList;
    std::vector<std::string> RandomBotNamesList;

    static const RandomNamesSettings& Instance();
    void Describe(Fields& fields);
    const std::string& GetRandomName() const;
    const std::string& GetRandomBotName() const;
};

}  // namespace Quorval
