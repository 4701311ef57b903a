#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/frame/Material.h"

#include <deque>

namespace Engine {

/// A ribbon along the way that its object has lately come.
class Trail : public Drawable {
public:
    float time = 0.5f;    ///< Seconds that a point lasts; at 0 or below nothing shows.
    Vec2 width{0.3f, 0};  ///< At the head and at the tail.
    Gradient colors;      ///< From the head to the tail.
    Color tint;
    PicturePtr picture;
    Blend blend = Blend::Additive;
    float spacing = 1;      ///< The least distance between two points.
    bool onGround = false;  ///< Lies on the terrain, like the mark of a track, instead of facing the camera.

    void Clear() { _points.clear(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void Submit(DrawQueue& queue) override;

private:
    struct Point {
        Vec3 position;
        float madeAt;
    };

    std::deque<Point> _points;  ///< Newest first.
};

}  // namespace Engine
