#pragma once

#include "engine/render/model/Bounds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Laid out as the graphics card reads it.
struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    std::array<std::int8_t, 4> normal{0, 127, 0, 0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::uint8_t sun = 255;  ///< How much of the sun gets past the scenery to this point.
    std::uint8_t glow = 0;   ///< 255 ignores the light.
    std::uint8_t shine = 0;
    std::uint8_t padding = 0;

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.0f; }
    void SetNormal(Vec3 unit);
    void SetColor(Vec4 rgba);
};

/// Maps 0..1 to a byte, clamping.
inline std::uint8_t ToByte(float value) {
    return std::uint8_t(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f));
}

/// Triangles whose front is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    std::uint32_t Add(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Joins the last `columns` x `rows` vertices, added row by row, into a sheet.
    void JoinGrid(int columns, int rows);
    /// Adds a moved copy of `other`. A mirroring matrix keeps the fronts outside.
    void Append(const Mesh& other, const Mat4& matrix);
    void Clear();
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
