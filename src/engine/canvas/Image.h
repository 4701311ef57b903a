#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Theme.h"
#include "engine/render/Picture.h"

namespace Engine {

/// Shows a picture or, without one, a box in a style of the theme or in plain colour.
class Image : public Graphic {
public:
    enum class Fit {
        Inside,   ///< Whole and in proportion. A picture with a border is sliced instead.
        Stretch,  ///< Out of proportion, to the widget's edges.
        Cover,    ///< In proportion, with what sticks out cut off.
    };
    /// The way in which the image grows with `fillAmount`. The round ones start at the top.
    enum class FillMode { Right, Left, Up, Down, Clockwise, CounterClockwise };

    void Describe(Fields& fields) override;

    /// A missing picture shows nothing.
    void SetPicture(PicturePtr shown);
    void LoadPicture(std::string_view path);
    const PicturePtr& GetPicture() const { return picture; }
    void SetStyle(std::string_view name);

    void Draw(Painter& painter, const Rect& rect) override;
    bool Blocks() const override { return blocks.value_or(!picture && !showsPicture); }

    BoxStyle box;
    Fit fit = Fit::Inside;
    FillMode fillMode = FillMode::Right;
    float fillAmount = 1;
    bool grey = false;
    /// Adds light instead of covering.
    bool additive = false;
    /// Unless this says otherwise, a box stops the pointer, whatever its alpha, and a picture lets it through.
    std::optional<bool> blocks;

private:
    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawSweep(Painter& painter, const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
    Rect PictureRect(const Rect& rect) const;
    bool IsSliced() const;

    PicturePtr picture;
    bool showsPicture = false;
    StyleField style{[this](std::string_view name) { SetStyle(name); }};
};

}  // namespace Engine
