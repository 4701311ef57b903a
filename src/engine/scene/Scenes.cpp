#include "engine/scene/Scenes.h"

#include "engine/scene/Fields.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/World.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::Scenes {
namespace {

constexpr std::string_view Extension = ".scene.json";

struct Request {
    int index;
    std::string path;
    bool gradual;
    std::shared_ptr<Loading> status = std::make_shared<Loading>();
    Asset<Template> source;
    Ref<Object> built;
};

/// The one place where freed memory goes back to the system, on a thread of its own: going through the whole heap
/// takes a millisecond or more, which no frame need wait for. Building and leaving an arena frees hundreds of megabytes
/// in pieces that glibc's allocator would otherwise keep in its arenas for good; elsewhere freed memory is returned as
/// it is.
class FreedMemory {
public:
    FreedMemory() = default;
    FreedMemory(const FreedMemory&) = delete;
    FreedMemory& operator=(const FreedMemory&) = delete;
    ~FreedMemory() {
        if (!_returner.joinable()) return;
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _returner.join();
    }

    /// Returns soon what is free by now; a return asked for while one is under way follows it.
    void Return() {
#if defined(__GLIBC__)
        {
            const std::lock_guard lock(_mutex);
            _asked = true;
        }
        // Started at the first return, so that a process forked before it has no thread that it lacks.
        if (!_returner.joinable()) _returner = std::thread([this] { Serve(); });
        _wake.notify_one();
#endif
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _asked || _stopping; });
            if (_stopping) return;
            _asked = false;
            lock.unlock();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _asked = false;
    bool _stopping = false;
    std::thread _returner;
};

struct State : Module {
    int current = -1;
    std::string name;
    std::optional<Request> request;
    Signal<Object&> arriving;
    Signal<int> loaded;
    /// Set at a scene change, so that what the old scene freed is returned after the next frame, when the graphics
    /// card's copies of its released resources have gone too.
    bool freeing = false;
    int framesSinceReturned = 0;
    FreedMemory freed;
};

std::optional<std::string> PathOf(int index) {
    for (const std::string& path : Resources::List("Scenes", Extension)) {
        if (path.starts_with(fmt::format("Scenes/{}-", index))) return path;
    }
    return std::nullopt;
}

void Abandon(std::optional<Request>& request) {
    if (!request) return;
    request->status->done = true;
    if (request->built) request->built->Destroy();
    request.reset();
}

std::shared_ptr<Loading> Begin(int index, bool gradual) {
    const auto path = PathOf(index);
    if (!path) throw ContentError{fmt::format("There is no scene {}", index)};
    auto& request = Use<State>().request;
    Abandon(request);
    request = Request{index, *path, gradual};
    return request->status;
}

/// A gradual load goes on with its next piece in the same frame while the pieces of that frame took less than this.
constexpr std::chrono::milliseconds PiecesPerFrame{8};

/// Does the next pieces of the work; true when none is left.
bool Prepare(Request& request) {
    const auto began = std::chrono::steady_clock::now();
    while (true) {
        if (!request.source) {
            request.source = std::make_shared<Template>(request.path, *Resources::ReadJson(request.path, Extension));
            request.status->progress = 0.4f;
        } else if (!request.built) {
            request.built = Instantiate(request.source, &Use<World>().Shelf());
            request.status->progress = 0.9f;
        } else {
            return true;
        }
        if (request.gradual && std::chrono::steady_clock::now() - began >= PiecesPerFrame) return false;
    }
}

/// Frames between two returns of freed memory, about five seconds. Software rendering allocates and frees megabytes of
/// binned triangles in every frame, among the game's own lasting allocations, so that the pages it leaves free lie all
/// over the heap. Since the driver is kept to one part in flight they stay within about ten megabytes over a battle of
/// minutes; a return holds the heap's lock for a millisecond or two, which slows whatever frame it falls in.
constexpr int ReturnEvery = 150;

void Swap(State& state, const Request& request) {
    Use<World>().Clear(false);
    Resources::ReleaseUnused();
    state.freeing = true;
    state.current = request.index;
    state.name = request.path.substr(request.path.find('-') + 1);
    state.arriving.Emit(*request.built);
    Use<World>().Publish(*request.built);
    request.status->progress = 1;
    request.status->done = true;
    state.loaded.Emit(request.index);
}

}  // namespace

bool Exists(int index) {
    return PathOf(index).has_value();
}
int Current() {
    return Use<State>().current;
}
std::string CurrentName() {
    return Use<State>().name;
}
void Load(int index) {
    Begin(index, false);
}
std::shared_ptr<Loading> LoadGradually(int index) {
    return Begin(index, true);
}
Signal<Object&>& Arriving() {
    return Use<State>().arriving;
}
Signal<int>& Loaded() {
    return Use<State>().loaded;
}
Object& Top() {
    return Use<World>().Top();
}

Object* FindObject(std::string_view path) {
    return FindBelow(Top(), path, &Object::IsActiveInTree);
}

std::vector<Object*> FindTagged(std::string_view tag) {
    std::vector<Object*> found;
    Top().ForEach([&](Object& object) {
        if (object.Tag() == tag) found.push_back(&object);
    });
    return found;
}

void Advance() {
    State& state = Use<State>();
    if (std::exchange(state.freeing, false) || ++state.framesSinceReturned >= ReturnEvery) {
        state.freed.Return();
        state.framesSinceReturned = 0;
    }
    if (!state.request) return;
    try {
        if (Prepare(*state.request) && state.request->status->mayActivate)
            Swap(state, *std::exchange(state.request, {}));
    } catch (const std::exception& failure) {
        Log::Fault("loading a scene", failure);
        Abandon(state.request);
    }
}

}  // namespace Engine::Scenes
