/*
 * Reads a curve's keys from JSON and evaluates it by finding the two keys around a time and easing
 * between them.
 */
#include "engine/scene/Curve.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Curve::Read(const Json& json) {
    keys.clear();
    if (json.IsNumber()) return Add({0, json.Float()});
    for (const Json& item : json.Items()) {
        Key key{item[0].Float(), item[1].Float()};
        if (item.Size() > 2) ReadField(key.ease, item[2]);
        if (!keys.empty() && key.time < keys.back().time) item.Fail("keys must be in order of time");
        Add(key);
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so last.time <= time < next->time and the interval
    // is never empty. Of several keys at one time, the last added wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace Engine
