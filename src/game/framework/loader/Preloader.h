#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// A splash that a scene may hold: it loads the lobby behind itself, fades over to it and brings the music in.
class Preloader : public Behaviour {
public:
    static inline Ref<Preloader> Instance;

    /// While a preloader is at work it is the one to raise the master volume.
    static bool loadFromPreloader() { return static_cast<bool>(Instance); }

private:
    void OnStart() override;
    Routine LoadLobby();
};

}  // namespace QuorvalDI
