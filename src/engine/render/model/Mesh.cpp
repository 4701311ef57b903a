/*
 * Builds triangle meshes: vertices enter through Add, which keeps the bounds in step with them,
 * and Append copies a whole mesh behind what is already there.
 */
#include "engine/render/model/Mesh.h"

#include <glm/matrix.hpp>

namespace Engine {

void Vertex::SetNormal(Vec3 unit) {
    normal = {std::int8_t(unit.x * 127), std::int8_t(unit.y * 127), std::int8_t(unit.z * 127), 0};
}

void Vertex::SetColor(Vec4 rgba) {
    color = {ToByte(rgba.x), ToByte(rgba.y), ToByte(rgba.z), ToByte(rgba.w)};
}

std::uint32_t Mesh::Add(const Vertex& vertex) {
    bounds.Add(vertex.position);
    vertices.push_back(vertex);
    return std::uint32_t(vertices.size() - 1);
}

void Mesh::JoinGrid(int columns, int rows) {
    // The grid has to be the newest vertices. With 10 vertices and a 3 x 2 grid, first is 4, the
    // rows are 4, 5, 6 and 7, 8, 9, and the first triangle is 4, 7, 5.
    const auto first = std::uint32_t(vertices.size()) - columns * rows;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const auto corner = first + row * columns + column;
            AddTriangle(corner, corner + columns, corner + 1);
            AddTriangle(corner + 1, corner + columns, corner + columns + 1);
        }
    }
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals upright on their surface when the scale is uneven.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const auto base = std::uint32_t(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.SetNormal(glm::normalize(forNormals * vertex.Normal()));
        Add(vertex);
    }

    // A mirroring matrix has a negative determinant and turns the winding round, so corners 0, 1,
    // 2 go in as 0, 2, 1.
    const int flip = glm::determinant(linear) < 0 ? 1 : 0;
    for (std::size_t i = 0; i < other.indices.size(); i += 3)
        AddTriangle(base + other.indices[i], base + other.indices[i + 1 + flip], base + other.indices[i + 2 - flip]);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    bounds = {};
}

}  // namespace Engine
