#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Module.h"

namespace Engine {

class Fields;

/// Nested groups of sounds, laid out in Settings/Mixer. A group's level is its own, plus each of its named
/// parameters, plus that of the group around it; all in decibels. Parameters start at 0.
class Mixer : public Module {
public:
    static constexpr float Silence = -80;

    Mixer();

    /// These throw for a name that the layout does not have.
    void SetParameter(std::string_view name, float decibels);
    /// Back to the snapshot that the mixer starts from.
    void ResetParameter(std::string_view name) { SetParameter(name, 0); }
    float Parameter(std::string_view name) const;
    /// What a sound in `group` is multiplied by. The empty name is the outermost group.
    float Gain(std::string_view group) const;

private:
    struct Group {
        void Describe(Fields& fields);

        std::string parent;
        float decibels = 0;
        std::vector<std::string> parameters;
    };

    struct Layout;

    std::map<std::string, Group, std::less<>> groups;
    std::map<std::string, float, std::less<>> parameters;
    std::string outermost;
};

}  // namespace Engine
