#pragma once

#include "engine/core/Math.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Net {

class Value;
using Array = std::vector<Value>;

/// A type with a wire form of its own. `FromValue` gives nothing when the value has the wrong shape.
template <class T>
concept WireType = requires(const T& item, const Value& value) {
    item.ToValue();
    { T::FromValue(value) } -> std::same_as<std::optional<T>>;
};

/// One typed value, as it travels in properties, remote calls, spawn data and state streams.
///
/// Types are exact: an int does not read as a float. An enum travels as an int, an empty `std::optional` as null and
/// a `std::vector` as an array of its items.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, int, float, double, std::string, Engine::Vec3, Engine::Quat,
                                 std::vector<int>, std::vector<float>, Array>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    template <std::same_as<bool> Bool>  // A template, so that no pointer turns into a flag by accident.
    Value(Bool flag) : storage(flag) {}
    Value(int number) : storage(number) {}
    Value(float number) : storage(number) {}
    Value(double number) : storage(number) {}
    Value(const char* text) : storage(std::string(text)) {}
    Value(std::string_view text) : storage(std::string(text)) {}
    Value(std::string text) : storage(std::move(text)) {}
    Value(Engine::Vec3 vector) : storage(vector) {}
    Value(Engine::Quat rotation) : storage(rotation) {}
    Value(std::vector<int> numbers) : storage(std::move(numbers)) {}
    Value(std::vector<float> numbers) : storage(std::move(numbers)) {}
    Value(Array items) : storage(std::move(items)) {}

    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum member) : storage(static_cast<int>(member)) {}
    template <WireType T>
    Value(const T& item) : Value(item.ToValue()) {}
    template <class T>
    Value(const std::optional<T>& item) : Value(item ? Value(*item) : Value()) {}
    template <class T>
    Value(const std::vector<T>& items) : storage(Array(items.begin(), items.end())) {}

    bool IsNull() const { return storage.index() == 0; }
    /// False when a number anywhere inside is infinite or not a number. Such a value cannot travel.
    bool IsFinite() const;

    /// The stored value without a copy; null when it has another type.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&storage);
    }
    /// Nothing when the value has another type. To read an enum, declare `bool IsValid(Enum)` next to it.
    template <class T>
    std::optional<T> As() const;
    template <class T>
    T Or(T fallback) const {
        return As<T>().value_or(std::move(fallback));
    }

    const Storage& Stored() const { return storage; }
    bool operator==(const Value& other) const;

private:
    Storage storage;
};

bool IsFinite(const Array& values);

/// An array with one item for each argument.
template <class... Items>
Array Pack(Items&&... items) {
    Array array;
    array.reserve(sizeof...(Items));
    (array.emplace_back(std::forward<Items>(items)), ...);
    return array;
}

/// Reads an array that has exactly these items. On false, some of them may have been overwritten.
template <class... Items>
bool Unpack(const Array& array, Items&... items) {
    [[maybe_unused]] auto read = [next = array.begin()]<class T>(T& item) mutable {
        std::optional<T> value = (next++)->template As<T>();
        if (value) item = std::move(*value);
        return value.has_value();
    };
    return array.size() == sizeof...(Items) && (read(items) && ...);
}

/// As above, for a value that should hold such an array.
template <class... Items>
bool UnpackValue(const Value& value, Items&... items) {
    const Array* array = value.If<Array>();
    return array && Unpack(*array, items...);
}

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Ts>
inline constexpr bool isInstanceOf<Template<Ts...>, Template> = true;

template <class T, class Variant>
inline constexpr bool isAlternative = false;
template <class T, class... Ts>
inline constexpr bool isAlternative<T, std::variant<Ts...>> = (std::is_same_v<T, Ts> || ...);

template <class Item>
std::optional<std::vector<Item>> ReadItems(const Array* array) {
    if (!array) return std::nullopt;
    std::vector<Item> items;
    for (const Value& value : *array) {
        std::optional<Item> item = value.As<Item>();
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace Detail

template <class T>
std::optional<T> Value::As() const {
    if constexpr (std::is_same_v<T, Value>) {
        return std::optional<T>(std::in_place, *this);
    } else if constexpr (Detail::isAlternative<T, Storage>) {
        const T* stored = If<T>();
        return stored ? std::optional<T>(std::in_place, *stored) : std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(
            requires(T member) { IsValid(member); },
            "a peer can send any number: declare `constexpr bool IsValid(Enum)` next to the enum");
        const int* number = If<int>();
        return number && IsValid(static_cast<T>(*number)) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (Detail::isInstanceOf<T, std::optional>) {
        if (IsNull()) return std::optional<T>(std::in_place);
        T item = As<typename T::value_type>();
        return item ? std::optional<T>(std::in_place, std::move(item)) : std::nullopt;
    } else if constexpr (Detail::isInstanceOf<T, std::vector>) {
        return Detail::ReadItems<typename T::value_type>(If<Array>());
    } else {
        static_assert(WireType<T>, "this type has no wire form: give it ToValue and FromValue");
        return T::FromValue(*this);
    }
}

}  // namespace Net
