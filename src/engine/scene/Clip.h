#pragma once

#include <string>
#include <vector>

#include "engine/scene/Curve.h"

namespace Engine {

/// Keyframed changes to an object and those below it, with named events. An Animator plays it.
struct Clip {
    static constexpr std::string_view Extension = ".clip.json";

    /// One property of one object.
    struct Track {
        std::string target;     ///< A path from the animator's object; empty for that object.
        std::string behaviour;  ///< Empty for the object's own position, rotation, scale and active.
        std::string property;
        int firstComponent = 0;
        std::vector<Curve> components;
        Json source;  ///< For errors that show only when it is bound to objects.
    };

    struct Event {
        float time;
        std::string name;
    };

    void Read(const Json& json);

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.
};

}  // namespace Engine
