/*
 * Queues input as it arrives and applies it in one go at the start of a frame, so that key and
 * finger state holds still until the next one. BeginFrame clears what lasts a single frame, then
 * sends each queued event to its Handle overload. The left and right mouse buttons and touches all
 * end up in Begin, Move and End, which keep the contact list and tell the surface and the finger
 * signals.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Window.h"

namespace Engine {
namespace {

// Two notches give a factor of 1.21, and one notch back gives about 0.91.
constexpr float pinchPerNotch = 1.1f;

}  // namespace

Input::Input() {
    Use<Window>().events.Connect(*this, [this](const SDL_Event& event) {
        if (auto translated = TranslateWindowEvent(event, Use<Window>())) Post(std::move(*translated));
    });
}

void Input::Post(InputEvent event) {
    queue.push_back(std::move(event));
}

std::vector<Finger> Input::Fingers() const {
    std::vector<Finger> fingers;
    for (const Contact& contact : contacts) fingers.push_back(contact.finger);
    return fingers;
}

std::vector<Finger> Input::FreeFingers() const {
    std::vector<Finger> fingers = Fingers();
    std::erase_if(fingers, [](const Finger& finger) { return finger.startedOverControl; });
    return fingers;
}

std::optional<Finger> Input::FindFinger(int index) const {
    for (const Contact& contact : contacts) {
        if (contact.finger.index == index) return contact.finger;
    }
    return std::nullopt;
}

std::optional<Vec2> Input::Hover() const {
    return mouseInUse && !IsPointerCaptured() ? std::optional{mouse} : std::nullopt;
}

float Input::Pinch() const {
    if (contacts.size() != 2) return std::pow(pinchPerNotch, wheel);
    const Finger& a = contacts[0].finger;
    const Finger& b = contacts[1].finger;
    // Taking off this frame's movement gives the earlier gap: spreading from 100 to 150 units is
    // 1.5. A gap of 1 or less answers 1, because dividing by it would give a huge or infinite
    // factor.
    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    return before > 1 ? glm::distance(a.position, b.position) / before : 1;
}

void Input::BeginFrame() {
    pressed.reset();
    released.reset();
    wheel = 0;
    for (Contact& contact : contacts) contact.finger.delta = Vec2(0);
    const bool wasCaptured = IsPointerCaptured();
    // The queue is emptied before the loop, so whatever a handler posts waits for the next frame.
    for (const InputEvent& event : std::exchange(queue, {})) {
        Log::Guarded("Input", [&] { std::visit([this](const auto& kind) { Handle(kind); }, event); });
    }
    if (IsPointerCaptured() != wasCaptured) Use<Window>().SetPointerCaptured(IsPointerCaptured());
}

void Input::Handle(KeyEvent event) {
    if (event.key == Key::MouseLeft) {
        // Decided at the press and kept for the release, so that letting go of the right button
        // first can't leave the middle one held.
        if (event.down) leftIsMiddle = IsPointerCaptured();
        if (leftIsMiddle) event.key = Key::MouseMiddle;
    }
    if (surface && surface->HandleKey(event)) return;
    // The last test drops events that change nothing, such as the release of a key that a loss of
    // focus has already let go.
    if (event.repeat || event.key == Key::None || IsHeld(event.key) == event.down) return;
    held[Bit(event.key)] = event.down;
    (event.down ? pressed : released).set(Bit(event.key));
    if (event.key != Key::MouseLeft && event.key != Key::MouseRight) return;
    if (event.down) {
        Begin(event.key, mouse);
    } else {
        End(event.key);
    }
}

void Input::Handle(const TextEvent& event) {
    if (surface) surface->Type(event.text);
}

void Input::Handle(const MouseMoveEvent& event) {
    if (const Finger* aim = Find(Key::MouseRight)) {
        Move(Key::MouseRight, aim->position + event.movement);
        return;
    }
    mouse = event.position;
    mouseInUse = true;
    Move(Key::MouseLeft, mouse);
}

void Input::Handle(const WheelEvent& event) {
    wheel += event.notches;
    if (surface && !IsPointerCaptured()) surface->Turn(mouse, event.notches);
}

void Input::Handle(const TouchEvent& event) {
    mouseInUse = false;
    if (event.phase == TouchEvent::Phase::Began) Begin(event.id, event.position);
    // Does nothing right after a Began, but brings a lifting finger to its last position before
    // End reports it.
    Move(event.id, event.position);
    if (event.phase == TouchEvent::Phase::Ended) End(event.id);
}

void Input::Handle(const FocusLostEvent&) {
    // Whatever was held counts as released in this frame.
    released |= held;
    held.reset();
    mouseInUse = false;
    while (!contacts.empty()) End(contacts.back().source, true);
}

// Widgets hear of a press first and of a release last. Whatever a global listener opens therefore takes no part in
// the touch that opened it, and the other way round.
void Input::Begin(Contact::Source source, Vec2 position) {
    if (Find(source)) return;
    Finger finger{.position = position, .startPosition = position};
    finger.captured = source == Contact::Source{Key::MouseRight};
    while (FindFinger(finger.index)) ++finger.index;
    contacts.push_back({source, finger});
    if (finger.captured) return;
    // The contact is already listed while the widgets handle the press, with startedOverControl
    // still false; their answer is written back before fingerDown is raised.
    finger.startedOverControl = surface && surface->Press(finger);
    contacts.back().finger = finger;
    fingerDown.Emit(finger);
}

void Input::Move(Contact::Source source, Vec2 position) {
    Finger* finger = Find(source);
    if (!finger || finger->position == position) return;
    // Adds up, since one frame may bring several moves: 10 to 14 to 20 gives 10.
    finger->delta += position - finger->position;
    finger->position = position;
    if (surface && !finger->captured) surface->Move(*finger);
}

void Input::End(Contact::Source source, bool cancelled) {
    if (!Find(source)) return;
    // A copy, because the erase destroys the original. Listeners to fingerUp no longer find this
    // finger in Fingers().
    const Finger finger = *Find(source);
    std::erase_if(contacts, [&](const Contact& contact) { return contact.source == source; });
    if (finger.captured) return;
    fingerUp.Emit(finger);
    if (surface) surface->Release(finger, cancelled);
}

// The pointer leads into the contact list, so it is good only until a contact is added or removed.
Finger* Input::Find(Contact::Source source) {
    const auto found = std::ranges::find(contacts, source, &Contact::source);
    return found == contacts.end() ? nullptr : &found->finger;
}

}  // namespace Engine
