#pragma once

#include "engine/core/HttpClient.h"
#include "engine/scene/Module.h"

namespace Engine {

/// Downloads from the web without holding up the game.
class Http : public Module {
public:
    /// The callback runs on the main loop in a later frame, unless its owner has been destroyed by then.
    void Get(const Tracked& owner, std::string url, HttpCallback callback);
    bool IsIdle() const { return client.IsIdle(); }

private:
    static constexpr int ParallelDownloads = 4;

    void BeginFrame() override { client.Poll(); }

    HttpClient client{ParallelDownloads};
};

}  // namespace Engine
