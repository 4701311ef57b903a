#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Signal.h"

/// Scenes by index: scene 3 is the file Scenes/3-<Name>.scene.json, a template whose children become the root objects.
/// Loading one destroys every root object that is not kept. Of overlapping loads the last wins.
namespace Engine::Scenes {

struct Loading {
    /// Stays at 0.9 while the scene is ready but held back.
    float progress = 0;
    /// Also set when the load failed or a later one replaced it.
    bool done = false;
    /// Clear it to hold the ready scene back.
    bool mayActivate = true;
};

bool Exists(int index);
/// -1 before the first scene.
int Current();
std::string CurrentName();

/// Swaps scenes at the end of this frame. Both throw for an index that is no scene.
void Load(int index);
/// Spreads the work over the next few frames.
std::shared_ptr<Loading> LoadGradually(int index);

/// Emitted with the parent of the new scene's root objects, when the old scene is gone and no OnCreate has run yet.
Signal<Object&>& Arriving();
/// Emitted with the index, after the new scene's OnCreate calls and before its OnStart calls.
Signal<int>& Loaded();

/// The unseen parent of all root objects, for searching.
Object& Top();

/// The first in the scene on an active object, or null.
template <class T>
T* Find(bool includeInactive = false) {
    return Top().GetBelow<T>(includeInactive);
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    return Top().GetAllBelow<T>(includeInactive);
}

/// Among active objects only.
Object* FindObject(std::string_view path);
std::vector<Object*> FindTagged(std::string_view tag);

/// For the main loop.
void Advance();

}  // namespace Engine::Scenes
