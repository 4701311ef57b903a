/*
 * Runs tweens and builds the ready-made ones. Progress gives a TweenRun to the Scheduler and
 * returns a Tween that refers to it weakly. Advance turns the elapsed time into a play number and
 * a fraction of that play, and Show eases the fraction and passes it to the callback. The handle's
 * setters go through Changed, which ignores a run that has ended.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TweenRun.h"

namespace Engine {

void TweenRun::Advance() {
    if (!IsActive()) return;
    elapsed += unscaled ? Clock::UnscaledDelta() : Clock::Delta();
    const float running = elapsed - delay;
    if (running < 0) return;
    // No duration means finishing at once, even for an endless loop, which also keeps the division
    // below from dividing by zero. The small tolerance lets a tween end on the frame that falls
    // short by a rounding error.
    if (seconds <= 0 || (plays >= 0 && running >= seconds * static_cast<float>(plays) - 1e-5f)) return Finish();
    // With a delay of 0.5 and 2 seconds a play, an elapsed time of 3.5 gives running 3, so play 1
    // at a fraction of 0.5.
    const int play = FloorToInt(running / seconds);
    Show(play, running / seconds - static_cast<float>(play));
}

void TweenRun::Finish() {
    // Loop(2, true) ends on play 1, an odd one, so the 1 is flipped to 0 and the value rests where
    // it began.
    Show(std::max(plays, 1) - 1, 1);
    // The last step may have killed the tween, destroyed its owner or thrown; then there is no
    // completion.
    if (!IsActive()) return;
    ended = true;
    // By now the tween counts as ended, so a Complete from within the callback does nothing.
    if (complete) Log::Guarded("a tween's completion", std::exchange(complete, nullptr));
}

void TweenRun::Show(int play, float t) {
    try {
        // Taken out before the call so that it runs once. A tween completed during its delay also
        // passes here, and so still reads its start value before the end value is applied.
        if (begin) std::exchange(begin, nullptr)();
        if (apply) apply(Eased(ease, backAndForth && play % 2 ? 1 - t : t));
    } catch (const std::exception& failure) {
        ended = true;
        Log::Fault("a tween", failure);
    }
}

template <class Change>
Tween Tween::Changed(Change change) const {
    if (const auto held = run.lock(); held && held->IsActive()) change(*held);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Changed([=](TweenRun& tween) { tween.ease = ease; });
}
Tween Tween::Delay(float seconds) const {
    return Changed([=](TweenRun& tween) { tween.delay = seconds; });
}
Tween Tween::Unscaled() const {
    return Changed([](TweenRun& tween) { tween.unscaled = true; });
}

Tween Tween::Loop(int count, bool backAndForth) const {
    return Changed([=](TweenRun& tween) {
        tween.plays = count;
        tween.backAndForth = backAndForth;
    });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Changed([&](TweenRun& tween) { tween.complete = std::move(action); });
}

Tween Tween::OnComplete(const Tracked& user, std::function<void()> action) const {
    // The user's lifetime is checked when the tween completes, not when the callback is set.
    return OnComplete([lifetime = user.GetLifetime(), action = std::move(action)] {
        if (lifetime.Alive() && action) action();
    });
}

bool Tween::IsActive() const {
    const auto held = run.lock();
    return held && held->IsActive();
}

void Tween::Kill() const {
    Changed([](TweenRun& tween) { tween.ended = true; });
}
void Tween::Complete() const {
    Changed([](TweenRun& tween) { tween.Finish(); });
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, as the awaited one may be a temporary. The
    // wait ends on completion, on Kill and on the owner's death alike.
    return Until([self = *this] { return !self.IsActive(); });
}

namespace Tweens {

Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    const auto run =
        std::make_shared<TweenRun>(TweenRun{owner.GetLifetime(), seconds, std::move(apply), std::move(begin)});
    Use<Scheduler>().Add(run);
    return Tween{run};
}

Tween Number(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Progress(owner, seconds, [=](float t) { set(std::lerp(from, to, t)); });
}

Tween Count(const Tracked& owner, int from, int to, float seconds, std::function<void(int)> set) {
    return Progress(owner, seconds, [=](float t) { set(RoundToInt(std::lerp(from, to, t))); });
}

// The callbacks may hold the object by reference because it is also the owner: once it is dead,
// Advance returns before calling them.
Tween Move(Object& object, Vec3 worldPosition, float seconds) {
    return Value(
        object, [&object] { return object.Position(); }, [&object](Vec3 v) { object.SetPosition(v); }, worldPosition,
        seconds);
}

Tween Move(Object& object, Vec3 worldPosition, float seconds, Ease x, Ease y) {
    const auto from = std::make_shared<Vec3>();
    const auto apply = [=, &object](float t) {
        object.SetPosition(glm::mix(*from, worldPosition, Vec3{Eased(x, t), Eased(y, t), t}));
    };
    // Linear hands over the plain fraction, so that x and y are eased once, by their own curves,
    // while z moves evenly.
    return Progress(object, seconds, apply, [=, &object] { *from = object.Position(); }).With(Ease::Linear);
}

Tween MoveLocal(Object& object, Vec3 localPosition, float seconds) {
    return Value(
        object, [&object] { return object.LocalPosition(); }, [&object](Vec3 v) { object.SetLocalPosition(v); },
        localPosition, seconds);
}

Tween Scale(Object& object, Vec3 localScale, float seconds) {
    return Value(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 v) { object.SetLocalScale(v); }, localScale,
        seconds);
}

Tween Rotate(Object& object, Quat localRotation, float seconds) {
    const auto from = std::make_shared<Quat>();
    return Progress(
        object, seconds, [=, &object](float t) { object.SetLocalRotation(Slerp(*from, localRotation, t)); },
        [=, &object] { *from = object.LocalRotation(); });
}

Tween RotateBy(Object& object, Vec3 degrees, float seconds) {
    const auto from = std::make_shared<Quat>();
    // The turn is worked out afresh from the start each frame. For 720 degrees a quarter of the
    // way is 180, while a Slerp to the final rotation would see no turn at all.
    return Progress(
        object, seconds, [=, &object](float t) { object.SetLocalRotation(*from * FromEuler(degrees * t)); },
        [=, &object] { *from = object.LocalRotation(); });
}

}  // namespace Tweens
}  // namespace Engine
