#pragma once

#include "engine/render/frame/DrawQueue.h"
#include "engine/render/model/FrontFaces.h"
#include "engine/render/terrain/SunMap.h"

namespace Engine {

/// A landscape's props merged into one mesh for each square of the map and each band of distance; far off, for each
/// block of squares.
class PropBatches {
public:
    PropBatches(const Landscape& landscape, const SunMap& sun);
    void Submit(DrawQueue& queue);

private:
    /// A merged mesh, and what of it faces the eye when its back may be left out.
    struct Shown {
        Surface surface;
        std::optional<FrontFaces> front;
    };

    struct Square {
        std::vector<const Landscape::Prop*> props;
        Bounds bounds;
        std::array<std::optional<std::vector<Shown>>, 5> bands;
        /// The nearest band without the props that crowd the eye, and which those were.
        std::vector<const Landscape::Prop*> leftOut;
        std::vector<Shown> withoutLeftOut;
    };

    struct Block {
        Square whole;
        std::vector<Square> squares;
    };

    /// The square's props as they look from `distance`, but those left out.
    std::vector<Shown> Merge(const Square& square, float distance,
                             std::span<const Landscape::Prop* const> leftOut = {}) const;
    /// Of a square in the nearest band, whatever stands clear of the eye.
    std::vector<Shown>* ClearOfEye(Square& square, const View& view) const;

    const SunMap& _sun;
    std::map<std::pair<int, int>, Block> _blocks;
};

}  // namespace Engine
