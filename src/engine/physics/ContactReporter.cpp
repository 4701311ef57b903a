/*
 * Compares this step's pairs with those of the last and tells listeners of the difference.
 * Overlaps are reported when they begin and when they end, contacts only when they begin. Exits go
 * out before entries, and those before contacts; the new lists replace the old after all calls.
 */
#include "engine/physics/ContactReporter.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// The pairs of `touches` that still exist and are not in `others`, each once.
std::vector<Touch> Without(const std::vector<Touch>& touches, const std::vector<Touch>& others) {
    // The pair (a, b) counts as (b, a), and several touches of one pair leave just the first. A
    // destroyed collider empties its Ref, so its pairs drop out and no exit is told.
    std::vector<Touch> rest;
    for (const Touch& touch : touches) {
        const auto same = [&](const Touch& other) {
            return (other.a == touch.a && other.b == touch.b) || (other.a == touch.b && other.b == touch.a);
        };
        if (touch.a && touch.b && std::ranges::none_of(others, same) && std::ranges::none_of(rest, same)) {
            rest.push_back(touch);
        }
    }
    return rest;
}

template <class Call>
void Tell(const Collider& collider, Call call) {
    // Listeners are gathered before the first call, since a call may add behaviours to the very
    // list being walked.
    std::vector<ContactListener*> listeners;
    const auto gather = [&](const Object& object) {
        if (!object.IsActiveInTree()) return;
        for (const auto& behaviour : object.Behaviours()) {
            if (auto* listener = dynamic_cast<ContactListener*>(behaviour.get())) listeners.push_back(listener);
        }
    };
    gather(collider.Self());
    // Without this test, listeners beside both the collider and its body would hear twice.
    if (&collider.BodyObject() != &collider.Self()) gather(collider.BodyObject());
    for (ContactListener* listener : listeners) Log::Guarded("a contact listener", [&] { call(*listener); });
}

void TellBoth(const Touch& touch, void (ContactListener::*hook)(Collider&)) {
    Tell(*touch.a, [&](ContactListener& listener) { (listener.*hook)(*touch.b); });
    Tell(*touch.b, [&](ContactListener& listener) { (listener.*hook)(*touch.a); });
}

}  // namespace

void ContactReporter::Report(std::vector<Touch> contacts, std::vector<Touch> overlaps) {
    for (const Touch& touch : Without(lastOverlaps, overlaps)) TellBoth(touch, &ContactListener::OnTriggerExit);
    for (const Touch& touch : Without(overlaps, lastOverlaps)) TellBoth(touch, &ContactListener::OnTriggerEnter);
    for (const Touch& touch : Without(contacts, lastContacts)) {
        Collider &a = *touch.a, &b = *touch.b;
        Tell(a, [&](ContactListener& listener) { listener.OnContact({a, b, touch.point, touch.normal}); });
        // The normal is turned round because it has to point toward the listener's own collider.
        Tell(b, [&](ContactListener& listener) { listener.OnContact({b, a, touch.point, -touch.normal}); });
    }
    lastContacts = std::move(contacts);
    lastOverlaps = std::move(overlaps);
}

}  // namespace Engine
