/*
 * Plays clips by writing the values of their tracks into objects and into fields of behaviours.
 * Enter binds a clip's tracks to their targets, Show writes the values for the current time, and
 * Advance moves the time on, fires events and handles loops and ends. Hooks and event handlers may
 * start another clip in the middle of this, so `playCount` goes up with each Enter, and code that
 * calls out compares it afterwards and stops if it has changed.
 */
#include "engine/scene/Animator.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<Animator> registered;

// Does not check the room in `values`; Bind has done so. A track with one component and a
// `firstComponent` of 1 writes just the y of a vector.
void Write(const Clip::Track& track, float time, std::span<float> values) {
    for (std::size_t i = 0; i < track.components.size(); ++i) {
        values[track.firstComponent + i] = track.components[i].Evaluate(time);
    }
}

void WritePose(const Clip::Track& track, float time, Object& object) {
    // Starts from the value passed in, so axes without a track keep what they had.
    const auto animated = [&](Vec3 value) {
        Write(track, time, {&value.x, 3});
        return value;
    };
    if (track.property == "position") {
        object.SetLocalPosition(animated(object.LocalPosition()));
    } else if (track.property == "scale") {
        object.SetLocalScale(animated(object.LocalScale()));
    } else if (track.property == "active") {
        object.SetActive(animated({}).x > 0.5f);
    } else if (track.components.size() == 1) {
        // Angles read back from a rotation are ambiguous, so a track on one axis sets the other two to zero.
        object.SetLocalEuler(animated({}));
    } else {
        object.SetLocalEuler(animated(object.LocalEuler()));
    }
}

}  // namespace

void Animator::Transition::Describe(Fields& fields) {
    fields.Optional("from", from);
    fields.Required("to", to);
    fields.Optional("trigger", trigger);
}

void Animator::Describe(Fields& fields) {
    fields.Required("clips", clips);
    fields.Optional("transitions", transitions);
    fields.Optional("default", defaultClip);
    fields.Optional("autoplay", autoplay);
    fields.Optional("unscaled", unscaled);
    fields.Optional("speed", speed);
}

// Binds every track and throws the result away, so that a wrong name fails here and not when the
// clip is first played.
void Animator::Validate() const {
    for (const auto& [name, each] : clips) {
        for (const Clip::Track& track : ClipNamed(name).tracks) Bind(track);
    }
    for (const Transition& transition : transitions) ClipNamed(transition.to);
    if (!defaultClip.empty()) ClipNamed(defaultClip);
}

const Clip& Animator::ClipNamed(std::string_view name) const {
    const auto found = clips.find(name);
    if (found == clips.end() || !found->second)
        throw ContentError{fmt::format("{} has no clip \"{}\"", Self().Path(), name)};
    return *found->second;
}

Animator::Binding Animator::Bind(const Clip::Track& track) const {
    Binding binding{&track, track.target.empty() ? &Self() : Self().Find(track.target)};
    if (!binding.object) track.source.Fail("there is no such object below " + Self().Path());
    // How many floats the target can take. It stays 0 for an unknown property, so the check at the
    // end rejects that too.
    std::size_t room = 0;
    if (track.behaviour.empty()) {
        const bool pose = track.property == "position" || track.property == "rotation" || track.property == "scale";
        room = pose ? 3 : track.property == "active";
    }
    // The search does not stop at a match, so of several behaviours with the same type name and
    // property the last is bound.
    for (const auto& owned : binding.object->Behaviours()) {
        Behaviour& behaviour = *owned;
        if (TypeName(typeid(behaviour)) != track.behaviour) continue;
        const Fields fields = Fields::Of(behaviour);
        if (const Fields::Field* field = fields.Find(track.property)) {
            binding.behaviour = behaviour;
            binding.floats = field->operations->floats(field->value);
            if (*field->type == typeid(bool)) binding.flag = static_cast<bool*>(field->value);
            room = binding.flag ? 1 : binding.floats.size();
        }
    }
    // A position track that starts at component 2 and has two components needs 4 places where
    // there are 3, and fails.
    if (track.firstComponent + track.components.size() > room)
        track.source.Fail("there is no such property to animate");
    return binding;
}

void Animator::Enter(std::string_view name) {
    const Clip& next = ClipNamed(name);
    if (clip != &next) {
        // Filled aside first: if a track fails to bind, the clip that was playing keeps its own
        // bindings.
        std::vector<Binding> bound;
        for (const Clip::Track& track : next.tracks) bound.push_back(Bind(track));
        bindings = std::move(bound);
    }
    clip = &next;
    state = name;
    time = 0;
    nextEvent = 0;
    // Goes up for a restart of the same clip too, since the time and the next event have been
    // reset.
    ++playCount;
}

void Animator::Play(std::string_view name) {
    Enter(name);
    playing = true;
    Show();
}

// Shows one moment of a clip and leaves it standing there, without firing events.
void Animator::Sample(std::string_view name, float seconds) {
    Enter(name);
    playing = false;
    time = seconds;
    Show();
}

void Animator::Show() {
    // Activating an object runs hooks, which may start another clip.
    const unsigned play = playCount;
    for (std::size_t i = 0; play == playCount && i < bindings.size(); ++i) {
        // A copy, since a hook run below may enter another clip and replace `bindings`.
        const Binding binding = bindings[i];
        if (binding.behaviour) {
            if (binding.flag) {
                *binding.flag = binding.track->components[0].Evaluate(time) > 0.5f;
            } else {
                Write(*binding.track, time, binding.floats);
            }
            binding.behaviour->OnFieldsChanged();
        } else if (binding.object && binding.track->behaviour.empty()) {
            // A track that names a behaviour but no longer has one is skipped, and not mistaken
            // for a pose.
            WritePose(*binding.track, time, *binding.object);
        }
    }
}

// Takes a transition open from the current state at once. A trigger known just to other states
// waits for one of them, and one that no transition knows is played as the name of a clip.
void Animator::Trigger(std::string_view trigger) {
    if (TakeTransition(trigger)) return;
    if (std::ranges::find(transitions, trigger, &Transition::trigger) == transitions.end()) return Play(trigger);
    ResetTrigger(trigger);
    pendingTriggers.emplace_back(trigger);
}

bool Animator::TakeTransition(std::string_view trigger) {
    for (const Transition& transition : transitions) {
        // An empty `from` fits any state, and the first fit wins, so a transition for one state
        // must be listed before a general one with the same trigger.
        if (transition.trigger != trigger || (!transition.from.empty() && transition.from != state)) continue;
        Play(transition.to);
        return true;
    }
    return false;
}

void Animator::TakePendingTrigger() {
    // Goes through a copy, as playing a clip may run hooks that add or remove triggers. At most
    // one is taken per call, the oldest that fits.
    for (const auto waiting = pendingTriggers; const std::string& trigger : waiting) {
        if (TakeTransition(trigger)) return ResetTrigger(trigger);
    }
}

void Animator::OnEnable() {
    // A clip that was still playing when the animator was disabled goes on from where it was.
    if (autoplay && !playing && !defaultClip.empty()) Play();
}

// Returns false when a handler has started another clip or stopped this one, and the caller must
// then leave the state alone. Events have to be in order of time, since a late one holds back
// those after it.
bool Animator::FireEventsUpTo(float seconds) {
    const unsigned play = playCount;
    while (play == playCount && playing && nextEvent < clip->events.size() && clip->events[nextEvent].time <= seconds) {
        // Counted before the handlers run, so that a restart from one of them begins at event 0.
        const std::string& name = clip->events[nextEvent++].name;
        Self().Send(name);
        event.Emit(name);
    }
    return play == playCount && playing;
}

void Animator::Finish() {
    if (!playing || clip->loop) return;
    // A whole length reaches the end from any point, so the remaining events and the closing
    // transition still happen.
    Advance(clip->length);
}

void Animator::OnLateUpdate() {
    // Comes before the check of `playing`, so a waiting trigger can also start an animator that
    // stands still.
    TakePendingTrigger();
    if (!playing) return;
    Advance((unscaled ? Clock::UnscaledDelta() : Clock::Delta()) * std::max(speed, 0.f));
}

void Animator::Advance(float seconds) {
    time += seconds;
    // A clip of length 2 at 1.9 that moves on by 0.3 fires its events up to 2 and goes on from
    // 0.2. A long frame may go round several times, firing the events of each round.
    while (clip->loop && time >= clip->length) {
        if (!FireEventsUpTo(clip->length)) return;
        time -= clip->length;
        nextEvent = 0;
    }
    // The small margin lets a sum of frame times that rounds to just under the length count as the
    // end.
    const bool atEnd = !clip->loop && time >= clip->length - 1e-5f;
    if (atEnd) time = clip->length;
    const unsigned play = playCount;
    Show();
    if (play != playCount || !FireEventsUpTo(time) || !atEnd) return;
    // Cleared before the transition, which may set it again for the next clip.
    playing = false;
    // A copy, because the transition changes `state`. Listeners hear the name of the ended clip
    // after its successor has started.
    const std::string ended = state;
    TakeTransition("");
    finished.Emit(ended);
}

}  // namespace Engine
