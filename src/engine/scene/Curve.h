#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Ease.h"

namespace Engine {

/// A function given by keys, level before the first and after the last. In content it is a list of
/// `[time, value]` or `[time, value, "Ease"]`, the ease being that of the way to the key; or one number.
class Curve {
public:
    struct Key {
        float time;
        float value;
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    void Read(const Json& json);
    /// Keys must be added in order of time.
    void Add(Key key) { keys.push_back(key); }
    /// 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
