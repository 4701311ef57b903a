/*
 * Draws either a picture or a styled box, whole or filled in part. Draw settles the rectangle and
 * the kind of fill, and DrawWhole then picks the way to paint it. Partial fills of a picture, and
 * sweeps of either, paint the whole shape through a clip, so nothing is squeezed.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/paint/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"

namespace Engine {

const Registered<Image> imageType;

void Image::Describe(Fields& fields) {
    fields.Optional("style", style);
    box.Describe(fields);
    fields.Optional("picture", picture);
    fields.Optional("color", color);
    fields.Optional("fit", fit);
    fields.Optional("fillMode", fillMode);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("grey", grey);
    fields.Optional("additive", additive);
    fields.Optional("blocks", blocks);
}

void Image::SetPicture(PicturePtr shown) {
    picture = std::move(shown);
    // From now on a null picture means that nothing is drawn, where an image that was never given
    // one draws its box.
    showsPicture = true;
}

void Image::LoadPicture(std::string_view path) {
    SetPicture(Resources::Load<Picture>(path));
}

void Image::SetStyle(std::string_view name) {
    box = name.empty() ? BoxStyle{} : Theme::Current().BoxNamed(name);
}

void Image::Draw(Painter& painter, const Rect& rect) {
    // Written as a negation so that a NaN amount draws nothing either.
    if (color.a <= 0 || !(fillAmount > 0) || (showsPicture && !picture)) return;
    const Painter::Scope scope(painter);
    painter.state.grey |= grey;
    painter.state.additive = additive;
    // A covering picture is larger than the rectangle on one axis unless their proportions match.
    if (picture && fit == Fit::Cover) painter.ClipInside(Corners(rect));
    const Rect whole = picture ? PictureRect(rect) : rect;
    if (fillAmount >= 1) {
        DrawWhole(painter, whole);
    } else if (fillMode == FillMode::Clockwise || fillMode == FillMode::CounterClockwise) {
        DrawSweep(painter, whole);
    } else if (picture) {
        if (FilledPart(whole).Empty()) return;
        painter.ClipInside(Corners(FilledPart(whole)));
        DrawWhole(painter, whole);
    } else {
        // A box shrinks instead of being cut, so that a bar keeps its round end.
        DrawWhole(painter, FilledPart(whole));
    }
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    if (IsSliced()) {
        painter.Sliced(rect, *picture, color);
    } else if (picture) {
        painter.Stretched(rect, *picture, color);
    } else {
        painter.Box(rect, box, color);
    }
}

// Cuts the shape into wedges between two spokes from the centre. Spokes count turns clockwise from
// straight up, so 0.25 points right. An amount of 0.75 takes two wedges, 0 to 0.5 and 0.5 to 0.75;
// counter-clockwise the start is 0.25, so that the fill ends at the top.
void Image::DrawSweep(Painter& painter, const Rect& rect) const {
    const Vec2 centre = rect.Centre();
    const auto spoke = [&](float turns) { return centre + Vec2(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)); };
    const float start = fillMode == FillMode::Clockwise ? 0 : 1 - fillAmount;
    // Only a wedge of up to half a turn is convex.
    for (float done = 0; done < fillAmount; done += 0.5f) {
        // Each wedge needs its own scope, or the second would be cut by the first one's clip and
        // vanish.
        const Painter::Scope scope(painter);
        painter.ClipLeftOf(spoke(start + done), centre);
        painter.ClipLeftOf(centre, spoke(start + std::min(done + 0.5f, fillAmount)));
        DrawWhole(painter, rect);
    }
}

// The mode names the side towards which the fill grows. At 0.25, Right keeps the leftmost 50 of a
// width of 200, and Left the rightmost 50. The sweeping modes would get the rectangle back
// unchanged.
Rect Image::FilledPart(const Rect& rect) const {
    const Vec2 missing = rect.Size() * (1 - fillAmount);
    Rect part = rect;
    if (fillMode == FillMode::Right) part.max.x -= missing.x;
    if (fillMode == FillMode::Left) part.min.x += missing.x;
    if (fillMode == FillMode::Up) part.max.y -= missing.y;
    if (fillMode == FillMode::Down) part.min.y += missing.y;
    return part;
}

// Needs a picture unless the fit is Stretch. For a 50 by 50 picture in 200 by 100 the scales are 4
// and 2: Cover takes 4 and gives 200 by 200, otherwise 2 gives 100 by 100, both centred.
Rect Image::PictureRect(const Rect& rect) const {
    if (fit == Fit::Stretch || IsSliced()) return rect;
    const Vec2 scales = rect.Size() / picture->Size();
    const float scale = fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    const Vec2 half = picture->Size() * scale / 2.0f;
    return {rect.Centre() - half, rect.Centre() + half};
}

// Borders count only with Fit::Inside, and then the picture fills the rectangle instead of keeping
// its proportions. With any other fit they are ignored and the picture is scaled as a whole.
bool Image::IsSliced() const {
    if (!picture || fit != Fit::Inside) return false;
    const Picture::Border& border = picture->GetBorder();
    return border.left + border.top + border.right + border.bottom > 0;
}

}  // namespace Engine
