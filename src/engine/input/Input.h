#pragma once

#include <bitset>
#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Module.h"
#include "engine/scene/Signal.h"

namespace Engine {

/// The widgets' side of input.
class InputSurface {
public:
    virtual ~InputSurface() = default;

    /// True when the finger landed on something that blocks it.
    virtual bool Press(const Finger& finger) = 0;
    virtual void Move(const Finger& finger) = 0;
    /// A cancelled finger clicks nothing.
    virtual void Release(const Finger& finger, bool cancelled) = 0;
    virtual void Turn(Vec2 position, float notches) = 0;
    /// True when the key was used up by typing.
    virtual bool HandleKey(const KeyEvent& event) = 0;
    virtual void Type(const std::string& text) = 0;
};

/// Keys and fingers as they stand in this frame. The left mouse button is a finger. So is the right one, with the
/// pointer captured, and while it is held the left one counts as the middle button.
class Input : public Module {
public:
    Input();

    /// Takes effect at the start of the next frame.
    void Post(InputEvent event);

    bool IsHeld(Key key) const { return held[Bit(key)]; }
    bool WasPressed(Key key) const { return pressed[Bit(key)]; }
    bool WasReleased(Key key) const { return released[Bit(key)]; }

    /// Oldest first.
    std::vector<Finger> Fingers() const;
    /// Those that did not start over a control.
    std::vector<Finger> FreeFingers() const;
    std::optional<Finger> FindFinger(int index) const;

    /// Nothing until the mouse has moved, after a touch, and while the pointer is captured.
    std::optional<Vec2> Hover() const;
    bool IsPointerCaptured() const { return IsHeld(Key::MouseRight); }
    /// Notches turned in this frame.
    float Wheel() const { return wheel; }
    /// By what factor two fingers spread in this frame, or the wheel's stand-in for that; 1 at rest.
    float Pinch() const;

    void SetSurface(InputSurface* widgets) { surface = widgets; }

    /// Raised for every finger, whether or not it is over a widget.
    Signal<const Finger&> fingerDown;
    Signal<const Finger&> fingerUp;

private:
    /// A finger and the touch or mouse button that it stands for.
    struct Contact {
        using Source = std::variant<std::int64_t, Key>;

        Source source;
        Finger finger;
    };

    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

    void BeginFrame() override;
    void Handle(KeyEvent event);
    void Handle(const TextEvent& event);
    void Handle(const MouseMoveEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const TouchEvent& event);
    void Handle(const FocusLostEvent& event);
    void Begin(Contact::Source source, Vec2 position);
    void Move(Contact::Source source, Vec2 position);
    void End(Contact::Source source, bool cancelled = false);
    Finger* Find(Contact::Source source);

    std::vector<InputEvent> queue;
    std::bitset<KeyCount> held;
    std::bitset<KeyCount> pressed;
    std::bitset<KeyCount> released;
    std::vector<Contact> contacts;
    Vec2 mouse{0};
    bool mouseInUse = false;
    bool leftIsMiddle = false;
    float wheel = 0;
    InputSurface* surface = nullptr;
};

}  // namespace Engine
