#pragma once

#include "engine/render/terrain/Landscape.h"

namespace Engine {

/// Stands models on the ground by the "props" and "scatter" rules of a terrain file.
class PropPlacer {
public:
    /// `palette` recolours every model that is placed.
    PropPlacer(const HeightField& ground, const Areas& areas, std::optional<Json> palette);

    void Place(const Json& rule);
    /// Leaves out the spots that an earlier prop with a collider has taken.
    void Scatter(const Json& rule);
    std::vector<Landscape::Prop> Take() { return std::move(_props); }

private:
    /// The values that both kinds of rule share.
    struct Manner {
        std::vector<ModelPtr> models;
        Vec2 scale;
        std::optional<float> y;
        float sink;
        float lean;
        float vary;
    };

    Manner ReadManner(const Json& rule) const;
    void PlaceAlong(const Manner& manner, const Json& way, float spacing, float turn);
    void Add(const Manner& manner, Vec2 point, float heading, float scale = 1);

    const HeightField& _ground;
    const Areas& _areas;
    std::optional<Json> _palette;
    ValueGrid _taken;
    std::vector<Landscape::Prop> _props;
    int _scatterCount = 0;
};

}  // namespace Engine
