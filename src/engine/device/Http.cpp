/*
 * Sends downloads whose callbacks are tied through WhileAlive to their owner.
 */
#include "engine/device/Http.h"

#include "engine/scene/WhileAlive.h"

namespace Engine {

void Http::Get(const Tracked& owner, std::string url, HttpCallback callback) {
    client.Send({std::move(url)}, WhileAlive(owner, std::move(callback)));
}

}  // namespace Engine
