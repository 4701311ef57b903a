#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"

namespace Engine {

/// The description of an object and all below it, with its includes worked in. docs/content.md has the format.
class Template {
public:
    static constexpr std::string_view Extension = ".json";

    struct Part {
        std::string key;  ///< The class name, and "#something" when an object has several of one class.
        const BehaviourType* type;
        std::vector<Json> values;  ///< What the included templates say first, their overrides after.
    };

    struct Node {
        std::string name;
        std::string tag;
        std::optional<int> layer;  ///< The parent's when not given.
        bool active = true;
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};
        std::vector<Part> parts;
        std::vector<Node> children;
    };

    Template(std::string path, const Json& json);
    static Asset<Template> Load(const std::string& path);

    const std::string& Path() const { return path; }
    const Node& Root() const { return root; }
    /// An instance that is never shown and whose behaviours never run, for reading the template's values.
    Object& Peek() const;

private:
    std::string path;
    Node root;
    mutable Ref<Object> specimen;
};

}  // namespace Engine
