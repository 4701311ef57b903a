#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Object;
struct TweenRun;

/// A value on its way somewhere, made by the functions in Tweens. It runs whether or not the handle is kept, and dies
/// with its owner; a handle to one that has ended does nothing. Routines can await it.
///
///     Tweens::Scale(card, Vec3{1}, 0.3f).With(Ease::OutBack).Delay(0.1f).OnComplete(*this, [this] { Reveal(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : run(std::move(run)) {}

    /// OutQuad unless set.
    Tween With(Ease ease) const;
    /// The start value is read when the delay ends.
    Tween Delay(float seconds) const;
    /// Goes on while the game's time is stopped.
    Tween Unscaled() const;
    /// Plays `count` times, for ever when negative; with `backAndForth` every second time runs backwards.
    Tween Loop(int count, bool backAndForth = false) const;
    /// Replaces the earlier completion. It may use the tween's owner freely; for anything else, name that as `user`.
    Tween OnComplete(std::function<void()> action) const;
    Tween OnComplete(const Tracked& user, std::function<void()> action) const;

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes.
    void Complete() const;
    Wait operator co_await() const;

private:
    template <class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<TweenRun> run;
};

namespace Tweens {

/// Calls `begin` when the delay ends, and from then on `apply` with the eased progress, every frame.
Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

/// Moves a float, vector or colour from what `get` gives to `to`.
template <class T, class Get, class Set>
Tween Value(const Tracked& owner, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    const auto apply = [=](float t) {
        if constexpr (std::is_same_v<T, Color>) {
            set(Lerp(*from, to, t));
        } else {
            set(*from * (1 - t) + to * t);
        }
    };
    return Progress(owner, seconds, apply, [=] { *from = get(); });
}

Tween Number(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Count(const Tracked& owner, int from, int to, float seconds, std::function<void(int)> set);

// The object is the owner of these.
Tween Move(Object& object, Vec3 worldPosition, float seconds);
/// A curved flight: x and y each have an ease of their own.
Tween Move(Object& object, Vec3 worldPosition, float seconds, Ease x, Ease y);
Tween MoveLocal(Object& object, Vec3 localPosition, float seconds);
Tween Scale(Object& object, Vec3 localScale, float seconds);
/// The short way round.
Tween Rotate(Object& object, Quat localRotation, float seconds);
/// By Euler angles, which may exceed a full turn.
Tween RotateBy(Object& object, Vec3 degrees, float seconds);

}  // namespace Tweens
}  // namespace Engine
