/*
 * Gathers flat triangles into one shared vertex list and one index list, and opens a new batch
 * only when the state differs from the last batch's, so the order of drawing is kept.
 */
#include "engine/render/DrawList.h"

#include <array>

namespace Engine {

void DrawList::AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    // A new batch starts at the present end of the index list, so this must come before the
    // indices are appended.
    if (_batches.empty() || _batches.back().state != state)
        _batches.push_back({state, std::uint32_t(_indices.size()), 0});
    _batches.back().indexCount += std::uint32_t(indices.size());

    // With 4 vertices already stored, a quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
    const auto base = std::uint32_t(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const auto index : indices) _indices.push_back(base + index);
}

void DrawList::AddQuad(const DrawState& state, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                       const DrawVertex& d) {
    static constexpr std::array<std::uint32_t, 6> Corners{0, 1, 2, 0, 2, 3};
    AddTriangles(state, std::array{a, b, c, d}, Corners);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _coversScene = false;
}

}  // namespace Engine
