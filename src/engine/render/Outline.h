#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// While enabled, draws a rim round all the models on and below its object.
class Outline : public Drawable {
public:
    std::vector<Color> colors{{0.94f, 0.31f, 0.24f}, {1, 0.69f, 0.13f}, {0.22f, 0.66f, 1}};
    int colorIndex = 0;
    float width = 2;  ///< In screen units.
    bool throughWalls = true;

    void Describe(Fields& fields) override;
    void Submit(DrawQueue& queue) override;
};

}  // namespace Engine
