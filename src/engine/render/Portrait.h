#pragma once

#include "engine/render/frame/View.h"
#include "engine/render/model/Model.h"

namespace Engine {

/// A model in studio light on a clear background, framed to fill the picture: `X.picture.json` (docs/rendering.md).
/// With drawing off it is blank.
class Portrait : public ScalablePicture {
public:
    explicit Portrait(const Json& json);

private:
    TexturePtr Draw(glm::ivec2 pixels) const override;
    View Frame(const Mat4& pose, float aspect) const;

    ModelPtr _model;
    float _heading;
    float _pitch;
    float _fieldOfView;
    float _fill;
    bool _shadow;
};

}  // namespace Engine
