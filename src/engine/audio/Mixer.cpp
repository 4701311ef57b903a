/*
 * Turns a tree of sound groups into one multiplier for each group. The constructor loads the
 * layout and proves that each chain of parents exists and comes to an end. Gain relies on that, as
 * it climbs the same chains with no guard against a loop.
 */
#include "engine/audio/Mixer.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

template <class Map>
auto& Named(Map& map, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) throw ContentError{"The mixer has no \"" + std::string{name} + "\""};
    return found->second;
}

}  // namespace

struct Mixer::Layout {
    void Describe(Fields& fields) { fields.Required("groups", groups); }

    std::map<std::string, Group, std::less<>> groups;
};

void Mixer::Group::Describe(Fields& fields) {
    fields.Optional("parent", parent);
    fields.Optional("decibels", decibels);
    fields.Optional("parameters", parameters);
}

Mixer::Mixer() : groups(Resources::Load<Layout>("Settings/Mixer")->groups) {
    for (const auto& [name, group] : groups) {
        if (group.parent.empty()) outermost = name;
        for (const std::string& parameter : group.parameters) parameters[parameter] = 0;
        std::size_t depth = 0;
        // Climbing to the top also makes Named throw for a parent that does not exist. Among three
        // groups a chain without a loop takes at most two steps, so a fourth step proves a loop.
        for (const Group* above = &group; !above->parent.empty(); above = &Named(groups, above->parent)) {
            if (++depth > groups.size()) throw ContentError{"The mixer's group \"" + name + "\" lies within itself"};
        }
    }
}

void Mixer::SetParameter(std::string_view name, float decibels) {
    // Written this way round, a NaN fails the comparison and becomes Silence too.
    Named(parameters, name) = decibels > Silence ? decibels : Silence;
}

float Mixer::Parameter(std::string_view name) const {
    return Named(parameters, name);
}

float Mixer::Gain(std::string_view name) const {
    float decibels = 0;
    for (name = name.empty() ? outermost : name; !name.empty();) {
        const Group& group = Named(groups, name);
        decibels += group.decibels;
        for (const std::string& parameter : group.parameters) decibels += Parameter(parameter);
        name = group.parent;
    }
    // A group at -6 inside one at -14, with parameters at 0, sums to -20 and gives 0.1. At Silence
    // or below, the result is exactly 0 rather than a tiny number.
    return decibels <= Silence ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace Engine
