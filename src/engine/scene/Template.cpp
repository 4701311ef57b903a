/*
 * Turns a template's JSON into a tree of nodes. ReadNode starts from a copy of the included
 * template's root, or from an empty node, and Apply then writes the JSON's own keys over it, going
 * back to ReadNode for each child. An include is itself a finished template, so includes may nest.
 * Peek builds one object from the finished tree and keeps a reference to it for later calls.
 */
#include "engine/scene/Template.h"

#include <cctype>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Node = Template::Node;

/// Breadth first, as FindBelow does for objects.
Node* FindNode(Node& top, std::string_view path) {
    // For "Arm/Hand" the descendants called Arm are tried in turn, and Hand may lie at any depth
    // below one, so a path can skip levels. A match without the rest of the path below it does not
    // end the search.
    const std::size_t slash = path.find('/');
    std::vector<Node*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (Node& child : queue[next]->children) {
            if (child.name == path.substr(0, slash)) {
                if (slash == std::string_view::npos) return &child;
                if (Node* found = FindNode(child, path.substr(slash + 1))) return found;
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Null removes the part, and a key the node already has gains one more set of values. A new key
// such as "Label#2" is looked up as "Label" but stored whole, which keeps two parts of one class
// apart.
void ApplyPart(Node& node, const std::string& key, const Json& values) {
    const auto existing = std::ranges::find(node.parts, key, &Template::Part::key);
    if (values.IsNull()) {
        if (existing == node.parts.end()) values.Fail("there is no such behaviour to remove");
        node.parts.erase(existing);
    } else if (existing != node.parts.end()) {
        existing->values.push_back(values);
    } else if (const BehaviourType* type = Detail::FindBehaviourType(key.substr(0, key.find('#')))) {
        node.parts.push_back({key, type, {values}});
    } else {
        values.Fail("unknown behaviour");
    }
}

Node ReadNode(const Json& json);

void Apply(Node& node, const Json& json, bool mayInclude) {
    for (const auto& [key, value] : json.Members()) {
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ApplyPart(node, key, value);
        } else if (key == "name") {
            node.name = value.String();
        } else if (key == "tag") {
            node.tag = value.String();
        } else if (key == "layer") {
            node.layer = value.Int();
            if (node.layer < 0 || node.layer > 31) value.Fail("layers run from 0 to 31");
        } else if (key == "active") {
            node.active = value.Bool();
        } else if (key == "position") {
            ReadField(node.position, value);
        } else if (key == "rotation") {
            ReadField(node.rotation, value);
        } else if (key == "scale") {
            ReadField(node.scale, value);
            // With [2, 3] the z becomes 1, even where an included template had set another.
            if (value.IsArray() && value.Size() == 2) node.scale.z = 1;
        } else if (key == "children") {
            for (const Json& child : value.Items()) node.children.push_back(ReadNode(child));
        } else if (key == "override") {
            for (const auto& [path, changes] : value.Members()) {
                Node* target = FindNode(node, path);
                if (!target) changes.Fail("there is no such object to override");
                Apply(*target, changes, false);
            }
        } else if (key != "include" || !mayInclude) {
            // An include at the top of a node has been worked in by ReadNode before Apply runs;
            // inside an override it ends up here.
            value.Fail("unknown key");
        }
    }
}

Node ReadNode(const Json& json) {
    const auto include = json.Find("include");
    Node node = include ? Detail::ReadAssetField<Template>(*include)->Root() : Node{};
    Apply(node, json, true);
    return node;
}

}  // namespace

Template::Template(std::string resourcePath, const Json& json) : path(std::move(resourcePath)), root(ReadNode(json)) {
    // Even a name that came from an include gives way: "cards/Tank" is called "Tank". Without a
    // slash, rfind gives npos, which wraps to 0 when 1 is added, and the whole path is the name.
    if (!json.Find("name")) root.name = path.substr(path.rfind('/') + 1);
}

Asset<Template> Template::Load(const std::string& path) {
    const auto json = Resources::ReadJson(path, Extension);
    return json ? std::make_shared<Template>(path, *json) : nullptr;
}

Object& Template::Peek() const {
    // The pointer shares nothing: instantiating does not keep it.
    if (!specimen) specimen = Instantiate(Asset<Template>{Asset<void>{}, this}, &Use<World>().Shelf());
    return *specimen;
}

}  // namespace Engine
