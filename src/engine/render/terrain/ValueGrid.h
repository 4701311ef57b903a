#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// Values at evenly spaced points over a square that is centred on the origin. A point is (x, z).
class ValueGrid {
public:
    ValueGrid(float size, int cells, float fill = 0)
        : _size(size),
          _cells(cells),
          _perMetre(float(cells) / size),
          _values(std::size_t(cells + 1) * (cells + 1), fill) {}

    float Size() const { return _size; }
    /// Along each side; there is one point more.
    int Cells() const { return _cells; }
    float Spacing() const { return _size / float(_cells); }
    /// Row by row from the lowest z, each from the lowest x.
    const std::vector<float>& Values() const { return _values; }

    float& operator()(int x, int z) { return _values[std::size_t(z) * (_cells + 1) + x]; }
    float operator()(int x, int z) const { return _values[std::size_t(z) * (_cells + 1) + x]; }
    Vec2 PointAt(int x, int z) const { return Vec2(x, z) * Spacing() - _size / 2; }

    /// In cells from the lowest corner, and held just inside the square.
    Vec2 ToCells(Vec2 point) const {
        const auto along = [&](float metres) {
            const float cells = (metres + _size / 2) * _perMetre;
            return cells > 0 ? std::min(cells, float(_cells) - 0.001f) : 0.0f;
        };
        return {along(point.x), along(point.y)};
    }

    float Nearest(Vec2 point) const {
        const Vec2 at = ToCells(point);
        return (*this)(int(std::lround(at.x)), int(std::lround(at.y)));
    }

    float Sample(Vec2 point) const {
        const Vec2 at = ToCells(point);
        const int x = int(at.x), z = int(at.y);
        const auto row = [&](int r) { return glm::mix((*this)(x, r), (*this)(x + 1, r), at.x - float(x)); };
        return glm::mix(row(z), row(z + 1), at.y - float(z));
    }

    /// Calls `visit(point, value)` for the points in `area`, and perhaps a few just outside it.
    template <class Visit>
    void ForEachIn(const Rect& area, Visit&& visit) {
        const glm::ivec2 low(ToCells(area.min)), high = glm::ivec2(ToCells(area.max)) + 1;
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) visit(PointAt(x, z), (*this)(x, z));
        }
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        ForEachIn({Vec2(-_size), Vec2(_size)}, visit);
    }

private:
    float _size;
    int _cells;
    float _perMetre;
    std::vector<float> _values;
};

}  // namespace Engine
