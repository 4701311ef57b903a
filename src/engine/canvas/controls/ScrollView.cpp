/*
 * Turns drags, wheel notches and calls into an offset, and moves the content widget to match. The
 * current offset is read back from where the content lies, and Shift() is the one place that moves
 * it. A drag places the content directly, while the wheel only adds to wheelDebt, which Coast()
 * pays off in the late update along with the speed left by a drag. The same update then compares
 * the offset with lastOffset and raises `changed`.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/paint/Painter.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr float unitsPerNotch = 110;
/// The share of its speed that the content keeps after coasting for a second.
constexpr float glide = 0.06f;
// In canvas units per second. Slower coasting is stopped outright, since the decay alone only
// approaches zero.
constexpr float restingSpeed = 6;
/// How fast the content springs back, follows the wheel and takes on the finger's speed, per second.
constexpr float settleRate = 16;
/// How far the content follows a finger past its end, at most.
constexpr float stretch = 90;
constexpr float indicatorWidth = 4;
constexpr float shortestIndicator = 32;
constexpr Color indicatorColor{0.62f, 0.69f, 0.77f, 0.55f};
// The offset grows as the content moves left or up, while x grows to the right and y upwards.
const Vec2 offsetToMovement{-1, 1};

// The share of a gap to close in this frame. The exponential makes it independent of the frame
// rate: two steps of 1/120 s close as much as one of 1/60 s, about 23%.
float Settling(float seconds) {
    return 1 - std::exp(-settleRate * seconds);
}

}  // namespace

const Registered<ScrollView> scrollViewType;

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("direction", direction);
    fields.Optional("inertia", inertia);
    fields.Optional("wheel", wheel);
    fields.Optional("indicator", indicator);
    fields.Optional("centre", centre);
}

Rect ScrollView::ContentRect() const {
    const Object& object = content->Self();
    const Rect rect = content->LocalRect();
    const Vec2 scale(object.LocalScale());
    const Vec2 pivot = content->AnchorPosition() + content->Position();
    return {pivot + rect.min * scale, pivot + rect.max * scale};
}

Vec2 ScrollView::Offset() const {
    const Rect view = GetWidget().LocalRect();
    const Rect shown = ContentRect();
    return {view.min.x - shown.min.x, shown.max.y - view.max.y};
}

Vec2 ScrollView::Range() const {
    return glm::max(ContentRect().Size() - GetWidget().Size(), 0.0f);
}

Vec2 ScrollView::Least() const {
    return centre ? -glm::max(GetWidget().Size() - ContentRect().Size(), 0.0f) / 2.f : Vec2(0);
}

float ScrollView::Limit(int axis, float offset) const {
    const float least = Least()[axis];
    return Clamp(offset, least, least + Range()[axis]);
}

void ScrollView::SetOffset(Vec2 offset) {
    // Without this, a leftover speed or wheel debt would carry the content away from its new
    // place.
    StopMoving();
    for (const int axis : {0, 1}) Shift(axis, Limit(axis, offset[axis]));
}

float ScrollView::HorizontalPosition() const {
    return Range().x > 0 ? Offset().x / Range().x : 0;
}

void ScrollView::SetHorizontalPosition(float position) {
    SetOffset({position * Range().x, Offset().y});
}

float ScrollView::VerticalPosition() const {
    return Range().y > 0 ? 1 - Offset().y / Range().y : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    SetOffset({Offset().x, (1 - position) * Range().y});
}

void ScrollView::CentreOn(const Widget& item) {
    // Comes first so that the screen rectangles read below belong to an up-to-date layout.
    GetWidget().Arrange();
    SetOffset(Offset() + Pull(GetWidget().ScreenRect().Centre()) - Pull(item.ScreenRect().Centre()));
}

void ScrollView::StopMoving() {
    velocity = wheelDebt = Vec2(0);
}

// Moves by the difference from the present offset, so the content's anchors and scale need no
// handling here.
void ScrollView::Shift(int axis, float offset) {
    if (!Scrolls(axis)) return;
    Vec2 position = content->Position();
    position[axis] += (offset - Offset()[axis]) * offsetToMovement[axis];
    content->SetPosition(position);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock::UnscaledDelta();
    if (!dragging) {
        for (const int axis : {0, 1}) Coast(axis, seconds);
    } else if (inertia && seconds > 0) {
        // The speed approaches the finger's gradually, so a single uneven frame before the release
        // does not decide it. Without inertia it stays at the zero that OnDragBegin left.
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Settling(seconds));
    }
    if (glm::distance(Offset(), lastOffset) < 0.001f) return;
    lastOffset = Offset();
    changed.Emit({HorizontalPosition(), VerticalPosition()});
}

void ScrollView::Coast(int axis, float seconds) {
    if (!Scrolls(axis)) return;
    const float offset = Offset()[axis];
    // Past an end the content only springs back. The last half unit is taken in one step, because
    // easing alone would never quite arrive.
    if (const float end = Limit(axis, offset); std::abs(end - offset) > 0.01f) {
        velocity[axis] = wheelDebt[axis] = 0;
        return Shift(axis, std::abs(end - offset) < 0.5f ? end : Lerp(offset, end, Settling(seconds)));
    }
    // A debt below one unit is paid whole, a larger one in shares: 110 units pay about 26 in a
    // frame of 1/60 s.
    const float paid = wheelDebt[axis] * (std::abs(wheelDebt[axis]) < 1 ? 1 : Settling(seconds));
    wheelDebt[axis] -= paid;
    velocity[axis] *= std::abs(velocity[axis]) < restingSpeed ? 0 : std::pow(glide, seconds);
    const float step = paid + velocity[axis] * seconds;
    if (step != 0) Shift(axis, Limit(axis, offset + step));
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMoving();
}

void ScrollView::Draw(Painter& painter, const Rect& rect) {
    const Vec2 range = Range();
    for (const int axis : {0, 1}) {
        if (!indicator || !Scrolls(axis) || range[axis] < 1) continue;
        const float view = rect.Size()[axis];
        // The bar is to the view as the view is to the content: a view of 400 with a range of 400
        // gets a bar of 200.
        const float length = std::max(view * view / (view + range[axis]), shortestIndicator);
        const float start = (view - length) * Clamp01(axis == 0 ? HorizontalPosition() : VerticalPosition());
        const Vec2 corner =
            axis == 0 ? rect.min + Vec2(start, 0) : Vec2(rect.max.x - indicatorWidth, rect.min.y + start);
        Vec2 size(indicatorWidth);
        size[axis] = length;
        painter.Box({corner, corner + size}, {.fillEnd = {}, .radius = indicatorWidth}, indicatorColor);
    }
}

bool ScrollView::AcceptsDrag(Vec2 way) const {
    // A drag across its direction is left to a scroll view further out, if there is one.
    const Object* parent = Self().Parent();
    return !dragging &&
           (Scrolls(std::abs(way.x) > std::abs(way.y) ? 0 : 1) || !parent || !parent->GetAbove<ScrollView>());
}

Vec2 ScrollView::Pull(Vec2 screenPoint) const {
    return GetWidget().ToScreen().Undo(screenPoint).value_or(Vec2(0)) * offsetToMovement;
}

void ScrollView::OnDragBegin(const Finger& finger) {
    dragging = true;
    StopMoving();
    // Chosen so that adding Pull() of the start position gives the present offset; OnDrag then
    // swaps in the finger's current position.
    grip = Offset() - Pull(finger.startPosition);
}

void ScrollView::OnDrag(const Finger& finger) {
    if (!dragging) return;
    const Vec2 wanted = grip + Pull(finger.position);
    for (const int axis : {0, 1}) {
        const float end = Limit(axis, wanted[axis]);
        const float beyond = wanted[axis] - end;
        // Resistance grows with the distance past the end: a pull of 180 shows 45, and none shows
        // as much as `stretch`.
        Shift(axis, end + beyond * stretch / (2 * stretch + std::abs(beyond)));
    }
}

void ScrollView::OnDragEnd(const Finger&) {
    dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    const int axis = Scrolls(1) && (Range().y > 0 || !Scrolls(0)) ? 1 : 0;
    if (!wheel || Range()[axis] <= 0) return false;
    velocity = Vec2(0);
    const float offset = Offset()[axis];
    // The target is clamped, not the debt: at offset 50 without debt, one positive notch aims at
    // -60, is held at 0 and leaves a debt of -50.
    wheelDebt[axis] = Clamp(offset + wheelDebt[axis] - notches * unitsPerNotch, 0, Range()[axis]) - offset;
    return true;
}

}  // namespace Engine
