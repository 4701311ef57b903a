#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumName.h"
#include "engine/core/Json.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Where a value is being read: references are looked for around `object`, within `scope`. Both are null in an asset.
struct ReadContext {
    Object* object = nullptr;
    const Object* scope = nullptr;
    /// The value was read before and is being overridden, so required fields may be left out.
    bool overriding = false;
};

/// Maps each object and behaviour of a cloned subtree to its copy.
using CloneMap = std::map<const Tracked*, Tracked*>;

/// The one list of a type's editor values. It serves loading, validation, cloning, clips and the driver's dump.
///
///     void Describe(Fields& fields) override {
///         fields.Required("timerText", timerText);
///         fields.Optional("shakeSeconds", shakeSeconds);
///     }
///
/// A field is a bool, number, string, enum, Vec2/3/4, Quat, Color, Json, Ref, Asset or anything with Describe; or a
/// vector, array, pair, map, or optional of those; or a type with `void Read(const Json&)`.
class Fields {
public:
    struct Operations {
        void (*read)(void* value, const Json& json, const ReadContext& context);
        void (*copy)(void* to, const void* from, const CloneMap& copies);
        /// Its floats, for clips; empty for other types.
        std::span<float> (*floats)(void* value);
    };

    struct Field {
        std::string_view name;
        bool required;
        void* value;
        const std::type_info* type;
        const Operations* operations;
    };

    template <class T>
    void Required(std::string_view name, T& value) {
        Add(name, true, value);
    }
    template <class T>
    void Optional(std::string_view name, T& value) {
        Add(name, false, value);
    }

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    const std::vector<Field>& All() const { return list; }
    const Field* Find(std::string_view name) const;
    /// Reads the objects in turn, later over earlier. An unknown key other than `reserved` is an error.
    void Read(std::span<const Json> layers, ReadContext context, std::string_view reserved = {}) const;
    void CopyFrom(const Fields& source, const CloneMap& copies) const;

private:
    template <class T>
    void Add(std::string_view name, bool required, T& value);

    std::vector<Field> list;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

namespace Detail {

void RegisterBehaviour(std::string_view name, const BehaviourType& type);
const BehaviourType* FindBehaviourType(std::string_view name);

template <class Base>
auto& Subtypes() {
    static std::map<std::string_view, std::shared_ptr<Base> (*)()> makers;
    return makers;
}

template <class T, template <class...> class Of>
inline constexpr bool Is = false;
template <template <class...> class Of, class... Args>
inline constexpr bool Is<Of<Args...>, Of> = true;

void ReadValue(bool& value, const Json& json);
void ReadValue(float& value, const Json& json);
void ReadValue(double& value, const Json& json);
void ReadValue(std::string& value, const Json& json);
void ReadValue(Vec2& value, const Json& json);
void ReadValue(Vec3& value, const Json& json);
void ReadValue(Vec4& value, const Json& json);
void ReadValue(Quat& value, const Json& json);
void ReadValue(Color& value, const Json& json);
void ExpectItems(const Json& json, std::size_t count);
Object& ResolveReference(const Json& json, const ReadContext& context, const std::type_info& type,
                         bool (*fits)(const Object&));

template <class T>
Asset<T> ReadAssetField(const Json& json);

template <class Key>
Key ReadKey(const std::string& name, const Json& place) {
    if constexpr (std::is_enum_v<Key>) {
        if (const auto member = EnumFromName<Key>(name)) return *member;
        place.Fail("\"" + name + "\" is no " + std::string{TypeName(typeid(Key))});
    } else if constexpr (std::is_integral_v<Key>) {
        return Json::Parse(name, place.Place()).Int();
    } else {
        return name;
    }
}

}  // namespace Detail

/// Reads any value that can be a field.
template <class T>
void ReadField(T& value, const Json& json, const ReadContext& context = {}) {
    using namespace Detail;
    const ReadContext fresh{context.object, context.scope};
    if constexpr (requires { value.Read(json); }) {
        value.Read(json);
    } else if constexpr (Described<T>) {
        Fields::Of(value).Read({&json, 1}, context);
    } else if constexpr (requires { ReadValue(value, json); }) {
        ReadValue(value, json);
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.Integer())) json.Fail("the number is out of range");
        value = static_cast<T>(json.Integer());
    } else if constexpr (std::is_enum_v<T>) {
        value = json.IsNumber() ? static_cast<T>(json.Int()) : ReadKey<T>(json.String(), json);
    } else if constexpr (std::is_same_v<T, std::optional<Json>>) {
        value = json;
    } else if constexpr (Is<T, std::optional>) {
        value.reset();
        if (!json.IsNull()) ReadField(value.emplace(), json, fresh);
    } else if constexpr (std::is_same_v<T, Ref<Object>>) {
        value = json.IsNull() ? nullptr : &ResolveReference(json, context, typeid(Object), nullptr);
    } else if constexpr (Is<T, Ref>) {
        using Target = std::remove_reference_t<decltype(*value)>;
        const auto fits = [](const Object& object) { return object.Get<Target>() != nullptr; };
        value = json.IsNull() ? nullptr : ResolveReference(json, context, typeid(Target), fits).template Get<Target>();
    } else if constexpr (Is<T, std::shared_ptr>) {
        value = json.IsNull() ? nullptr : ReadAssetField<std::remove_const_t<typename T::element_type>>(json);
    } else if constexpr (Is<T, std::vector>) {
        value.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            ReadField(element, item, fresh);
            value.push_back(std::move(element));
        }
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [name, item] : json.Members()) {
            const auto [entry, added] = value.try_emplace(ReadKey<typename T::key_type>(name, item));
            ReadField(entry->second, item, added ? fresh : context);
        }
    } else {
        ExpectItems(json, std::tuple_size_v<T>);
        std::apply(
            [&, index = std::size_t{0}](auto&... items) mutable { (ReadField(items, json[index++], fresh), ...); },
            value);
    }
}

/// Reads one data asset. Where T is polymorphic, the key "type" may name a Registered subtype.
template <class T>
std::shared_ptr<T> ReadAsset(const Json& json) {
    if constexpr (std::is_polymorphic_v<T> && Described<T>) {
        const auto& subtypes = Detail::Subtypes<T>();
        if (const auto type = json.Find("type"); std::is_abstract_v<T> || (type && !subtypes.empty())) {
            const auto maker = subtypes.find(json["type"].String());
            if (maker == subtypes.end()) type->Fail("unknown type");
            std::shared_ptr<T> asset = maker->second();
            Fields::Of(*asset).Read({&json, 1}, {}, "type");
            return asset;
        }
    }
    std::shared_ptr<T> asset;
    if constexpr (!std::is_abstract_v<T>) ReadField(*(asset = std::make_shared<T>()), json);
    return asset;
}

/// Lets content name a class: a behaviour as `const Registered<ChestSlotView> registered;` in its source file, a
/// subtype of a data asset as `Registered<Derived, Base>`.
template <class T, class Base = Behaviour>
struct Registered {
    Registered() {
        if constexpr (std::is_same_v<Base, Behaviour>) {
            Detail::RegisterBehaviour(TypeName(typeid(T)), BehaviourTypeOf<T>);
        } else {
            Detail::Subtypes<Base>()[TypeName(typeid(T))] = []() -> std::shared_ptr<Base> {
                return std::make_shared<T>();
            };
        }
    }
};

namespace Detail {

template <class T>
void CopyField(T& to, const T& from, const CloneMap& copies) {
    if constexpr (Described<T>) {
        Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), copies);
    } else if constexpr (Is<T, Ref>) {
        const auto copy = copies.find(dynamic_cast<const Tracked*>(from.Get()));
        to = copy == copies.end() ? from.Get() : dynamic_cast<decltype(from.Get())>(copy->second);
    } else if constexpr (Is<T, std::pair>) {
        CopyField(to.first, from.first, copies);
        CopyField(to.second, from.second, copies);
    } else if constexpr (Is<T, std::optional> && !std::is_same_v<T, std::optional<Json>>) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, copies);
    } else if constexpr (requires { typename T::mapped_type; }) {
        to.clear();
        for (const auto& [key, item] : from) CopyField(to[key], item, copies);
    } else if constexpr (!std::is_same_v<T, std::string> && requires { to.data(); }) {
        if constexpr (Is<T, std::vector>) to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], copies);
    } else {
        to = from;
    }
}

template <class T>
inline constexpr Fields::Operations OperationsOf{
    [](void* value, const Json& json, const ReadContext& context) {
        ReadField(*static_cast<T*>(value), json, context);
    },
    [](void* to, const void* from, const CloneMap& copies) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    [](void* value) -> std::span<float> {
        constexpr bool floats = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;
        return {static_cast<float*>(value), floats ? sizeof(T) / sizeof(float) : 0};
    },
};

}  // namespace Detail

template <class T>
void Fields::Add(std::string_view name, bool required, T& value) {
    list.push_back({name, required, &value, &typeid(T), &Detail::OperationsOf<T>});
}

}  // namespace Engine

// Fields refer to assets and assets have fields, so each header needs the other.
#include "engine/scene/Resources.h"
