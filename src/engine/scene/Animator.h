#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Clip.h"
#include "engine/scene/Signal.h"

namespace Engine {

/// Plays one of its named clips at a time. Each clip is also a state of a small machine: transitions lead from one to
/// the next on a trigger, or when a clip ends.
///
/// A clip's event is sent to this object's behaviours (OnMessage) and emitted as `event`, exactly once for each time
/// that playback passes it, however long the frame.
class Animator : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// From the start, showing the first frame at once. Throws for an unknown name.
    void Play(std::string_view name);
    /// Plays the clip named by "default".
    void Play() { Play(defaultClip); }
    void Stop() { playing = false; }
    /// Jumps the playing clip to its end, as though the time between had passed in one frame: the events on the way
    /// are sent, and the transition that follows the clip's end is taken.
    void Finish();
    /// Shows one moment of a clip and stops there, without its events.
    void Sample(std::string_view name, float seconds);
    /// Takes the transition with this trigger; with none listed, plays the clip of that name. A trigger that the
    /// current state has no transition for waits for a state that has.
    void Trigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger) { std::erase(pendingTriggers, trigger); }

    bool Has(std::string_view name) const { return clips.contains(name); }
    float Length(std::string_view name) const { return ClipNamed(name).length; }
    bool IsPlaying() const { return playing; }
    bool IsPlaying(std::string_view name) const { return playing && state == name; }
    /// The clip that is playing or was played last.
    const std::string& State() const { return state; }
    /// Seconds into it.
    float Time() const { return time; }
    void SetSpeed(float value) { speed = value; }

    /// Throws for a track or a transition that names something which is not there.
    void Validate() const;

    Signal<std::string_view> event;
    /// A clip that does not loop has reached its end.
    Signal<std::string_view> finished;

private:
    struct Transition {
        void Describe(Fields& fields);

        std::string from;  ///< Empty: from any state.
        std::string to;
        std::string trigger;  ///< Empty: when `from` ends.
    };

    /// A track joined to the values that it writes.
    struct Binding {
        const Clip::Track* track;
        Ref<Object> object;
        Ref<Behaviour> behaviour;
        std::span<float> floats;
        bool* flag = nullptr;
    };

    void OnEnable() override;
    void OnDisable() override { playing = false; }
    void OnLateUpdate() override;
    void Advance(float seconds);
    /// Before the behaviours that read what it has moved.
    int Order() const override { return -10; }

    const Clip& ClipNamed(std::string_view name) const;
    Binding Bind(const Clip::Track& track) const;
    void Enter(std::string_view name);
    void Show();
    bool FireEventsUpTo(float seconds);
    bool TakeTransition(std::string_view trigger);
    void TakePendingTrigger();

    std::map<std::string, Asset<Clip>, std::less<>> clips;
    std::vector<Transition> transitions;
    std::string defaultClip;
    bool autoplay = true;
    bool unscaled = false;
    float speed = 1;

    std::string state;
    const Clip* clip = nullptr;
    std::vector<Binding> bindings;
    std::vector<std::string> pendingTriggers;
    float time = 0;
    std::size_t nextEvent = 0;
    unsigned playCount = 0;  ///< Tells when an event's handler has started another clip.
    bool playing = false;
};

}  // namespace Engine
