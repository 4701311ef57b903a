#pragma once

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// The values that travel with a notification, or that open a view: none, one or several, read back by type.
///
/// Values are copied; a record that was sent by pointer may be read by value too. Any text is read as `std::string`.
/// An object or behaviour, whether given as a reference, a
/// pointer or a `Ref`, is held weakly and can be read as any of its classes: `Get<Ref<T>>`, `Get<T*>` or `Get<T>`.
class Payload {
public:
    Payload() = default;

    template <class... Values>
    requires(sizeof...(Values) > 0 && !(std::same_as<std::remove_cvref_t<Values>, Payload> || ...))
        Payload(Values&&... values) {
        _values.reserve(sizeof...(Values));
        (_values.push_back(Wrap(std::forward<Values>(values))), ...);
    }

    std::size_t Size() const { return _values.size(); }
    bool Empty() const { return _values.empty(); }

    /// Whether there is a value of that type at that place.
    template <class T>
    bool Is(std::size_t index = 0) const {
        return Find<T>(index) != nullptr;
    }

    /// Throws when the value is of another type or missing. A missing one is no error for an optional, a pointer or a
    /// `Ref`, which come back empty.
    template <class T>
    decltype(auto) Get(std::size_t index = 0) const {
        if constexpr (requires(T maybe) {
                          maybe = std::nullopt;
                          typename T::value_type;
                      }) {
            return IsMissing(index) ? T{} : T{Get<typename T::value_type>(index)};
        } else if constexpr (IsRef<T>) {
            return T{Get<decltype(T{}.Get())>(index)};
        } else if constexpr (std::is_pointer_v<T>) {
            return IsMissing(index) ? T{} : PointerAt<std::remove_pointer_t<T>>(index);
        } else if constexpr (IsTracked<T>) {
            return Require<T>(index);
        } else {
            return T(Require<T>(index));
        }
    }

private:
    template <class T>
    static constexpr bool IsRef = requires(T ref) {
        ref.GetLifetime();
        ref.Get();
    };
    /// A class that is only declared here is taken for a plain record.
    template <class T>
    static constexpr bool IsTracked = requires(T* object) {
        static_cast<const Tracked*>(object);
    };

    template <class Value>
    static std::any Wrap(Value&& value) {
        using T = std::decay_t<Value>;
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(std::forward<Value>(value));
        } else if constexpr (IsRef<T>) {
            return Ref<const Tracked>(dynamic_cast<const Tracked*>(value.Get()));
        } else if constexpr (std::is_convertible_v<T, const Tracked*>) {
            return Ref<const Tracked>(static_cast<const Tracked*>(value));
        } else if constexpr (IsTracked<T>) {
            return Wrap(&value);
        } else {
            return T(std::forward<Value>(value));
        }
    }

    template <class T>
    auto* Find(std::size_t index) const {
        if constexpr (IsTracked<T>) {
            return dynamic_cast<T*>(TrackedAt(index));
        } else if constexpr (std::is_class_v<T>) {
            if (auto* const* record = std::any_cast<const T*>(At(index))) return *record;
            if (auto* const* record = std::any_cast<T*>(At(index))) return static_cast<const T*>(*record);
            return std::any_cast<T>(At(index));
        } else {
            return std::any_cast<T>(At(index));
        }
    }

    template <class T>
    auto& Require(std::size_t index) const {
        auto* found = Find<T>(index);
        if (!found) ThrowMismatch(index, typeid(T));
        return *found;
    }

    template <class T>
    T* PointerAt(std::size_t index) const {
        if constexpr (IsTracked<T>) {
            return &Require<T>(index);
        } else {
            if constexpr (requires(T * interface) { dynamic_cast<const void*>(interface); }) {
                if (T* implementer = dynamic_cast<T*>(TrackedAt(index))) return implementer;
            }
            const auto* changeable = Find<std::remove_const_t<T>*>(index);
            return changeable ? *changeable : Require<T*>(index);
        }
    }

    const std::any* At(std::size_t index) const { return index < _values.size() ? &_values[index] : nullptr; }
    Tracked* TrackedAt(std::size_t index) const;
    bool IsMissing(std::size_t index) const;
    [[noreturn]] void ThrowMismatch(std::size_t index, const std::type_info& wanted) const;

    std::vector<std::any> _values;
};

}  // namespace QuorvalDI
