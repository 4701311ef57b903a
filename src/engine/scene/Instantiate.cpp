/*
 * Makes new objects from a template or a live subtree in two passes: first the whole tree with its
 * behaviours, then the field values, because a field may refer to something built later. Both ways
 * end in Place, which moves the finished root into the scene and lets activity reach it last. One
 * Instantiator serves one call, and its lists carry the work from the first pass to the second.
 */
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace Engine {

/// Builds objects on the shelf, where no hook runs, and moves them into the scene only when they are whole.
class Instantiator {
public:
    static Object& FromTemplate(const Template& source, const Placement& placement) {
        Instantiator builder;
        Object& root = builder.Build(source.Root(), Use<World>().Shelf());
        try {
            for (const auto& [behaviour, part] : builder.unread) {
                FieldsOf(*behaviour).Read(part->values, {&behaviour->Self(), &root});
            }
        } catch (...) {
            // The returned owner is dropped at once, which destroys the half-read tree and takes
            // it off the shelf.
            root.Detach();
            throw;
        }
        return Place(root, placement);
    }

    static Object& FromObject(const Object& source, const Placement& placement) {
        Instantiator builder;
        Object& root = builder.Copy(source, Use<World>().Shelf());
        // The map is complete by now, so a reference to an object or behaviour of the subtree
        // finds its copy, even one made after its holder.
        for (const auto& [original, copy] : builder.uncopied)
            FieldsOf(*copy).CopyFrom(FieldsOf(*original), builder.copies);
        return Place(root, placement);
    }

private:
    static Fields FieldsOf(Behaviour& behaviour) {
        Fields fields = Fields::Of(behaviour);
        fields.Optional("enabled", behaviour.enabled);
        return fields;
    }

    Object& Build(const Template::Node& node, Object& parent) {
        Object& object = parent.Adopt(std::make_unique<Object>());
        object.name = node.name;
        object.tag = node.tag;
        // The parent's own layer is already set here: under a parent on layer 5, a node without a
        // layer gets 5.
        object.layer = node.layer.value_or(parent.layer);
        object.active = node.active;
        object.localPosition = node.position;
        object.localRotation = node.rotation;
        object.localScale = node.scale;
        for (const Template::Part& part : node.parts) unread.emplace_back(&object.Attach(*part.type), &part);
        for (const Template::Node& child : node.children) Build(child, object);
        return object;
    }

    Object& Copy(const Object& source, Object& parent) {
        // This node has no parts or children, so Build makes one bare object and leaves the unread
        // list empty.
        Object& object = Build({source.name, source.tag, source.layer, source.active, source.localPosition,
                                source.localRotation, source.localScale},
                               parent);
        object.origin = source.origin;
        copies[&source] = &object;
        for (const auto& behaviour : source.behaviours) {
            Behaviour& copy = object.Attach(*behaviour->type);
            copies[behaviour.get()] = &copy;
            uncopied.emplace_back(behaviour.get(), &copy);
        }
        for (const auto& child : source.children) Copy(*child, object);
        return object;
    }

    // The pose is set after adoption because world values are converted through the new parent.
    // The prepare callback must come before RefreshActivity, which brings the behaviours to life.
    static Object& Place(Object& root, const Placement& placement) {
        (placement.parent ? *placement.parent : Use<World>().Top()).Adopt(root.Detach());
        root.AnnounceParent();
        if (placement.position) root.SetPosition(*placement.position);
        if (placement.rotation) root.SetRotation(*placement.rotation);
        if (placement.prepare) placement.prepare(root);
        root.RefreshActivity();
        return root;
    }

    std::vector<std::pair<Behaviour*, const Template::Part*>> unread;
    std::vector<std::pair<Behaviour*, Behaviour*>> uncopied;
    CloneMap copies;
};

Object& Instantiate(const Asset<Template>& source, const Placement& placement) {
    if (!source) throw ContentError{"No template was given to instantiate"};
    return Instantiator::FromTemplate(*source, placement);
}

Object& Instantiate(std::string_view path, const Placement& placement) {
    return Instantiate(Resources::Load<Template>(path), placement);
}

Object& Clone(const Object& source, const Placement& placement) {
    return Instantiator::FromObject(source, placement);
}

}  // namespace Engine
