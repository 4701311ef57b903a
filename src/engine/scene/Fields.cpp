/*
 * Reads and clones values through the lists that Describe fills. Read matches the keys of each
 * JSON layer to fields by name and hands the value to that field's own operation, and CopyFrom
 * pairs two lists in the same way. The ReadValue overloads parse the basic types, and
 * ResolveReference searches around the object in the context. A table of behaviour types by name
 * is kept here too.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include "engine/scene/ObjectSearch.h"

namespace Engine {
namespace {

auto& BehaviourTypes() {
    // Local to the function so that it exists on first use: Registered objects in other source
    // files fill it during static initialisation, whose order across files is not fixed.
    static std::map<std::string_view, const BehaviourType*> types;
    return types;
}

/// The named colours of the theme, whose other keys are the canvas's business.
struct Palette {
    void Read(const Json& json) { colors = json.Find("colors"); }

    std::optional<Json> colors;
};

// Empty when the theme, its colours or the name is absent; the reader of Color turns that into an
// error.
std::optional<Color> ThemeColor(std::string_view name) {
    const auto palette = Resources::Find<Palette>("UI/Theme");
    const auto entry = palette && palette->colors ? palette->colors->Find(name) : std::nullopt;
    return entry ? Color::Parse(entry->String()) : std::nullopt;
}

/// One number stands for all the components, and those past `fewest` may be left out.
template <class Vector>
void ReadVector(Vector& value, const Json& json, std::size_t fewest, float fill = 0) {
    value = Vector{json.IsNumber() ? json.Float() : fill};
    if (json.IsNumber()) return;
    // Clamping makes a size within the limits expect itself, and another size fail against the
    // nearest limit. For a Vec3 with `fewest` 2, [1, 2] gives (1, 2, 0), while one item or four
    // are refused.
    Detail::ExpectItems(json, std::clamp<std::size_t>(json.Size(), fewest, Vector::length()));
    for (std::size_t i = 0; i < json.Size(); ++i) value[static_cast<int>(i)] = json[i].Float();
}

}  // namespace

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &Field::name);
    return found == list.end() ? nullptr : &*found;
}

void Fields::Read(std::span<const Json> layers, ReadContext context, std::string_view reserved) const {
    // When the whole value is being overridden, every field counts as seen, so none can be
    // reported missing.
    std::vector<bool> seen(list.size(), context.overriding);
    for (const Json& layer : layers) {
        for (const auto& [key, json] : layer.Members()) {
            const Field* field = Find(key);
            // A described field with the reserved name is still read, as only a key without a
            // field is skipped here.
            if (!field && key == reserved) continue;
            if (!field) json.Fail("unknown key");
            // Tells a nested value whether an earlier layer has set it. If so, a later layer may
            // name just some of its required fields, and the rest keep what they have.
            context.overriding = seen[field - list.data()];
            field->operations->read(field->value, json, context);
            seen[field - list.data()] = true;
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].required && !seen[i]) layers.back().Fail(fmt::format("\"{}\" is missing", list[i].name));
    }
}

void Fields::CopyFrom(const Fields& source, const CloneMap& copies) const {
    for (const Field& field : list) {
        // Fields that the source does not list keep their present value.
        if (const Field* from = source.Find(field.name)) field.operations->copy(field.value, from->value, copies);
    }
}

namespace Detail {

void RegisterBehaviour(std::string_view name, const BehaviourType& type) {
    // Registering the same type again does nothing; only a different type under the name throws.
    // The map stores a view, so the name's text must outlive it.
    if (BehaviourTypes().try_emplace(name, &type).first->second != &type) {
        throw std::logic_error{fmt::format("Two behaviours are called {}", name)};
    }
}

const BehaviourType* FindBehaviourType(std::string_view name) {
    const auto found = BehaviourTypes().find(name);
    return found == BehaviourTypes().end() ? nullptr : found->second;
}

void ReadValue(bool& value, const Json& json) {
    value = json.Bool();
}
void ReadValue(float& value, const Json& json) {
    value = json.Float();
}
void ReadValue(double& value, const Json& json) {
    value = json.Double();
}
void ReadValue(std::string& value, const Json& json) {
    value = json.String();
}
void ReadValue(Vec2& value, const Json& json) {
    ReadVector(value, json, 2);
}
void ReadValue(Vec3& value, const Json& json) {
    ReadVector(value, json, 2);
}
void ReadValue(Vec4& value, const Json& json) {
    ReadVector(value, json, 4);
}

void ReadValue(Quat& value, const Json& json) {
    ExpectItems(json, 3);
    value = FromEuler(json[0].Float(), json[1].Float(), json[2].Float());
}

void ReadValue(Color& value, const Json& json) {
    const std::string_view text = json.String();
    const std::size_t slash = text.find('/');
    // "#FF0000/0.5" is split into the colour and an alpha of 0.5, which replaces the colour's own.
    // Without a slash, substr takes the whole text.
    const auto color = text.starts_with('#') ? Color::Parse(text.substr(0, slash)) : ThemeColor(text.substr(0, slash));
    if (!color) json.Fail("expected \"#RRGGBB\", \"#RRGGBBAA\" or a colour of the theme");
    value = *color;
    if (slash != std::string_view::npos) value.a = Json::Parse(text.substr(slash + 1), text.data()).Float();
}

void ExpectItems(const Json& json, std::size_t count) {
    if (json.Size() != count) json.Fail(fmt::format("expected {} items", count));
}

Object& ResolveReference(const Json& json, const ReadContext& context, const std::type_info& type,
                         bool (*fits)(const Object&)) {
    if (!context.object) json.Fail("an asset cannot refer to objects");
    // A null `fits` accepts any object, as a Ref<Object> needs; other references pass a test for
    // the wanted component.
    const auto test = [fits](const Object& object) { return !fits || fits(object); };
    Object* found = FindNearest(*context.object, *context.scope, json.String(), test);
    if (!found) json.Fail(fmt::format("there is no {} called \"{}\"", TypeName(type), json.String()));
    return *found;
}

}  // namespace Detail
}  // namespace Engine
