#pragma once

#include "engine/core/Json.h"
#include "engine/render/terrain/HeightField.h"

#include <map>
#include <optional>

namespace Engine {

/// A region of the map, held as the distance to its edge: negative inside.
using Area = std::shared_ptr<const ValueGrid>;

/// Reads regions made of circles, rectangles, paths, polygons and the names of earlier regions.
class Areas {
public:
    explicit Areas(float size) : _size(size) {}

    void Define(const std::string& name, const Json& json) { _named[name] = Read(json); }
    Area Read(const Json& json) const;

private:
    float _size;
    std::map<std::string, Area> _named;
};

/// How strongly a rule of a terrain applies at each point: the conditions of its "where", multiplied.
class RuleMask {
public:
    /// A rule without "where" applies everywhere.
    RuleMask(const Json& rule, const Areas& areas);
    float At(Vec2 point, const HeightField& ground) const;

private:
    Area _in;
    Area _outside;
    float _grow = 0;
    float _margin = 0;
    float _soft = 0;
    std::optional<float> _rim;
    std::optional<Vec2> _height;
    std::optional<Vec2> _slope;
    std::optional<Vec3> _patches;  ///< Size, threshold and softness.
    float _ragged = 0;
    int _seed = 0;
};

}  // namespace Engine
