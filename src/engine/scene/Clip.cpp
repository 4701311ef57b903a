/*
 * Turns a clip's JSON into tracks of curves and a sorted list of events. Clip::Read takes the
 * plain fields first and keeps the tracks as raw JSON, because each key there is an address that
 * ReadTrack must split. ReadTrack then gives every component its own curve, with ReadKeyValue
 * flattening booleans, numbers, colours and lists into floats.
 */
#include "engine/scene/Clip.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

std::vector<float> ReadKeyValue(const Json& json) {
    if (json.IsBool()) return {json.Bool() ? 1.f : 0.f};
    if (json.IsNumber()) return {json.Float()};
    if (json.IsString()) {
        Color color;
        ReadField(color, json);
        return {color.r, color.g, color.b, color.a};
    }
    std::vector<float> values;
    ReadField(values, json);
    return values;
}

/// `address` is "[target:][Behaviour.]property[.component]".
Clip::Track ReadTrack(std::string_view address, const Json& keys) {
    Clip::Track track{.source = keys};
    if (const auto colon = address.find(':'); colon != std::string_view::npos) {
        track.target = address.substr(0, colon);
        address.remove_prefix(colon + 1);
    }
    // The component is cut off before the search for a behaviour, so that its dot is not mistaken
    // for the behaviour's: "Light.color.g" leaves "Light.color".
    const bool oneComponent = address.size() > 2 && address[address.size() - 2] == '.';
    if (oneComponent) {
        const auto index = std::string_view{"xyzwrgba"}.find(address.back());
        if (index == std::string_view::npos) keys.Fail("unknown component");
        // Both spellings share the indices 0 to 3: 'g' is found at 5, and 5 % 4 = 1, the second
        // float.
        track.firstComponent = static_cast<int>(index % 4);
        address.remove_suffix(2);
    }
    if (const auto dot = address.find('.'); dot != std::string_view::npos) {
        track.behaviour = address.substr(0, dot);
        address.remove_prefix(dot + 1);
    }
    track.property = address;

    for (const Json& key : keys.Items()) {
        std::vector<float> values = ReadKeyValue(key[1]);
        // One number scales all the axes, so 2 becomes (2, 2, 2), while [2, 3] becomes (2, 3, 1).
        if (address == "scale" && !oneComponent) values.resize(3, values.size() == 1 ? values[0] : 1);
        Ease ease = key[1].IsBool() ? Ease::Step : Ease::Linear;
        if (key.Size() > 2) ReadField(ease, key[2]);
        if (track.components.empty()) {
            // The first key fixes the number of components, and later keys must match it.
            track.components.resize(values.size());
        } else if (key[0].Float() < track.components[0].Keys().back().time) {
            key.Fail("keys must be in order of time");
        }
        if (values.empty() || values.size() != track.components.size())
            key.Fail("the keys differ in their number of values");
        for (std::size_t i = 0; i < values.size(); ++i) track.components[i].Add({key[0].Float(), values[i], ease});
    }
    if (track.components.empty()) keys.Fail("a track needs a key");
    return track;
}

}  // namespace

void Clip::Read(const Json& json) {
    std::optional<Json> trackKeys;
    std::vector<std::pair<float, std::string>> timedNames;
    Fields fields;
    fields.Optional("length", length);
    fields.Optional("loop", loop);
    fields.Optional("tracks", trackKeys);
    fields.Optional("events", timedNames);
    fields.Read({&json, 1}, {});

    if (trackKeys) {
        for (const auto& [address, keys] : trackKeys->Members()) {
            tracks.push_back(ReadTrack(address, keys));
            // The first curve speaks for all, since every component has keys at the same times. A
            // stated length is only ever extended: 1 with a last key at 1.5 becomes 1.5.
            length = std::max(length, tracks.back().components[0].Keys().back().time);
        }
    }
    for (auto& [time, name] : timedNames) {
        events.push_back({time, std::move(name)});
        length = std::max(length, time);
    }
    // Stable, so events at the same time keep the order that content gave them.
    std::ranges::stable_sort(events, {}, &Event::time);
    if (loop && length < 0.01f) json.Fail("a looping clip needs a length");
}

}  // namespace Engine
