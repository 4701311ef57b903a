/*
 * Checks values for infinities and NaNs at any depth, by a recursion between the visitor and the
 * array check, and compares values.
 */
#include "net/rooms/Value.h"

#include <algorithm>
#include <cmath>

namespace Net {
namespace {

struct FiniteCheck {
    bool operator()(float number) const { return std::isfinite(number); }
    bool operator()(double number) const { return std::isfinite(number); }
    bool operator()(const Engine::Vec3& v) const { return (*this)(v.x) && (*this)(v.y) && (*this)(v.z); }
    bool operator()(const Engine::Quat& q) const { return (*this)(Engine::Vec3(q.x, q.y, q.z)) && (*this)(q.w); }
    bool operator()(const std::vector<float>& numbers) const { return std::ranges::all_of(numbers, *this); }
    bool operator()(const Array& items) const { return IsFinite(items); }
    // Takes every type not named above, so a new alternative that holds floating-point numbers
    // needs an overload of its own.
    bool operator()(const auto&) const { return true; }
};

}  // namespace

bool Value::IsFinite() const {
    return std::visit(FiniteCheck{}, storage);
}

bool Value::operator==(const Value& other) const {
    // The types are compared first, so int 1 and float 1 differ.
    return storage == other.storage;
}

bool IsFinite(const Array& values) {
    return std::ranges::all_of(values, &Value::IsFinite);
}

}  // namespace Net
