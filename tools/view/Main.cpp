// quorval-view: takes pictures of content without playing the game, for those who make it.

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "engine/canvas/Widget.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

// What the command line asks for. An option that is not given leaves its default here.
struct Request {
    std::string output;
    std::vector<std::string> templates;
    std::vector<std::string> models;
    std::string picture;
    std::vector<std::array<float, 5>> views;
    std::vector<std::array<float, 2>> ground;
    std::array<float, 2> at{0, 0};
    std::array<int, 2> size{1280, 720};
    float fieldOfView = 50;
    // Metres from the top to the bottom of the picture; 0 turns the map view off.
    float map = 0;
    float wait = 0.1f;
    int quality = 0;
    bool window = false;
    bool fullscreen = false;
};

// Height 0 stands in when there is no terrain, so models and views also work without one.
Vec3 OnGround(float x, float z) {
    const Terrain* terrain = Terrain::Current();
    return {x, terrain ? terrain->HeightAt({x, 0, z}) : 0, z};
}

/// Stands the models side by side, and gives the room that they take.
Bounds LineUp(const Request& request) {
    // Grows with each model placed. It stays empty when there are no models, and Run then measures
    // the scene instead.
    Bounds all;
    float x = request.at[0];
    for (const std::string& path : request.models) {
        auto& renderer = Object::Create(path).Add<ModelRenderer>();
        renderer.model = Resources::Load<Model>(path);
        renderer.blobShadow = true;
        const Bounds bounds = renderer.model->GetBounds();
        // The first model has its origin at the requested place; the later ones have their left
        // edge at x. If the first spans -1 to 1, x becomes 1 + 2 * 0.3 = 1.6, and a model whose
        // left edge is at -0.5 then stands at 2.1.
        renderer.Self().SetPosition(OnGround(all.IsEmpty() ? x : x - bounds.min.x, request.at[1]));
        // Must follow SetPosition, since the next model's place is worked out from these world
        // bounds.
        all.Add(renderer.WorldBounds());
        x = all.max.x + bounds.Size().x * 0.3f;

        fmt::print("{}: triangles by level", path);
        for (int level = 0; level < DetailLevels; ++level) {
            std::size_t count = 0;
            for (const Surface& surface : renderer.model->Surfaces(level)) count += surface.mesh->TriangleCount();
            fmt::print(" {}", count);
        }
        fmt::print("\n");
    }
    return all;
}

void Shoot(const std::filesystem::path& file) {
    Graphics& graphics = Use<Graphics>();
    graphics.SaveScreenshot(file);
    // The time covers Draw and Finish together, without the steps that the scene ran before.
    const auto start = std::chrono::steady_clock::now();
    graphics.Draw();
    graphics.Finish();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    fmt::print("{}: {} triangles, {} draw calls, {:.1f} ms\n", file.string(), graphics.LastFrame().triangles,
               graphics.LastFrame().drawCalls, took.count());
}

/// Where a widget's centre is in the window's pixels, from the top left, as a desktop tool would click it.
glm::ivec2 PixelCentre(const Widget& widget) {
    const Window& window = Use<Window>();
    const Vec2 centre = widget.ScreenRect().Centre() * window.Scale() / window.Density();
    // The rectangle's y counts upwards and the result's downwards, hence the subtraction: in a
    // window 1440 high at density 2, a centre at y = 100 comes out at 720 - 100 = 620.
    return glm::ivec2(glm::round(Vec2(centre.x, Vec2(window.Size()).y / window.Density() - centre.y)));
}

/// Shows the scene in a window until it is closed, and tells on standard output what the user does to it: each
/// button and toggle with its place when the scene is up, then every click, switch and change of size.
void Browse(Runtime& runtime) {
    // The places are printed once, before the loop, so a later resize does not print them again.
    // Controls that appear later are neither listed nor connected.
    for (Button* button : Scenes::FindAll<Button>()) {
        const glm::ivec2 at = PixelCentre(button->GetWidget());
        fmt::print("button {} {} {}\n", button->Self().Name(), at.x, at.y);
        button->clicked.Connect(*button, [button] { fmt::print("clicked {}\n", button->Self().Name()); });
    }
    for (Toggle* toggle : Scenes::FindAll<Toggle>()) {
        const glm::ivec2 at = PixelCentre(toggle->GetWidget());
        fmt::print("toggle {} {} {}\n", toggle->Self().Name(), at.x, at.y);
        toggle->changed.Connect(
            *toggle, [toggle](bool on) { fmt::print("switched {} {}\n", toggle->Self().Name(), on ? "on" : "off"); });
    }
    fmt::print("ready\n");
    // Output to a pipe is held back in a buffer, so without the flush a program waiting for
    // "ready" could wait on. The loop flushes on each pass for the same reason.
    std::fflush(stdout);

    using Steady = std::chrono::steady_clock;
    glm::ivec2 size = Use<Window>().Size();
    for (auto last = Steady::now(); !Runtime::IsQuitting();) {
        const auto now = Steady::now();
        // The exchange stores the new time and hands back the old one, so the scene advances by
        // the real time since the last pass.
        runtime.Step(std::chrono::duration<double>{now - std::exchange(last, now)}.count());
        // This `now` is a size and hides the time of the same name until the print is done; the
        // sleep below uses the time again.
        if (const glm::ivec2 now = Use<Window>().Size(); now != std::exchange(size, now))
            fmt::print("size {}x{}\n", now.x, now.y);
        std::fflush(stdout);
        // Counted from the start of the pass, so the work is part of the 16 ms, and a slower pass
        // goes on without sleeping.
        std::this_thread::sleep_until(now + std::chrono::milliseconds{16});
    }
}

void Run(const Request& request) {
    Runtime runtime({.size = {request.size[0], request.size[1]},
                     .fullscreen = request.window && request.fullscreen,
                     .drawing = true,
                     .offscreen = !request.window,
                     .seed = 1});
    Use<Graphics>().SetQuality(request.quality);
    // A picture needs no scene, so the other options for templates, models and views have no
    // effect with it.
    if (!request.picture.empty())
        return ImageFiles::Save(*Resources::Load<Picture>(request.picture)->TextureAt(1), request.output);

    for (const std::string& path : request.templates) {
        // Asked before the template is made, so that one which brings the terrain itself is not
        // moved. With ground 5 high at 10 20, a later template whose own position is 0 1 0 ends up
        // at 10 6 20.
        const bool onTerrain = Terrain::Current();
        Object& object = Instantiate(path);
        if (onTerrain) object.SetPosition(OnGround(request.at[0], request.at[1]) + object.Position());
    }
    // Comes after the templates, as one of them may have brought the terrain.
    for (const auto& [x, z] : request.ground) fmt::print("ground {} {:.2f} {}\n", x, OnGround(x, z).y, z);
    // A scene with a camera of its own is shown through it, without the viewer camera made below.
    // It runs one step before Browse reads where the widgets are.
    if (request.window && request.models.empty() && !Scenes::FindAll<Camera>().empty()) {
        runtime.Step(1.0 / 60);
        return Browse(runtime);
    }
    // With neither a file nor a window there is nothing to draw; this is how --ground can be used
    // alone.
    if (request.output.empty() && !request.window) return;

    Bounds subject = LineUp(request);
    for (const auto* renderer : Scenes::FindAll<ModelRenderer>()) {
        // Models named on the command line are framed alone, even when templates surround them.
        if (request.models.empty()) subject.Add(renderer->WorldBounds());
    }
    // A template's own environment is kept. The map branch below relies on there being one by
    // then.
    if (!Environment::Current()) {
        auto& studio = Object::Create("Studio").Add<Environment>();
        studio.fog = {0.36f, 0.42f, 0.5f};
        studio.shadowRange = std::max(subject.Radius(), 2.0f) * 3;
    }

    auto& camera = Object::Create("Viewer").Add<Camera>();
    camera.priority = 1000;
    camera.fieldOfView = request.fieldOfView;
    const auto runAndShoot = [&](const std::filesystem::path& file) {
        // Fixed steps rather than clock time, so a slow machine runs the scene just as far. A wait
        // of 0.02 takes two steps, and 0 takes none.
        for (float left = request.wait; left > 0; left -= 1.0f / 60) runtime.Step(1.0 / 60, false);
        Shoot(file);
    };

    if (request.map > 0) {
        Environment::Current()->fogLimit = 0;
        // The height sets the scale, so the 400 metres of altitude do not. The map is centred on
        // the origin, not on --at.
        camera.orthographicHeight = request.map;
        camera.Self().SetPosition({0, 400, 0});
        camera.Self().SetEuler({90, 0, 0});
    } else {
        camera.Self().SetEuler({20, 215, 0});
        // Backs off until the subject's diameter fits the height of the view: with a view 0.8 high
        // at distance 1, a radius of 2 gives 4 / 0.8 = 5. The angles and field of view must be set
        // first, as the distance and direction come from them.
        const float distance = std::max(subject.Radius(), 2.0f) * 2.0f / camera.GetView().HeightAt(1);
        camera.Self().SetPosition(subject.Center() - camera.Self().Forward() * distance);
    }
    // Leaves before the views are read, so --view has no effect in a window.
    if (request.window) return Browse(runtime);
    if (request.views.empty()) runAndShoot(request.output);

    // The scene runs on between views, so each picture shows it later by the wait. After --map the
    // camera stays orthographic and just moves.
    for (int number = 1; const auto& [x, height, z, heading, pitch] : request.views) {
        camera.Self().SetPosition(OnGround(x, z) + Axis::Up * height);
        camera.Self().SetEuler({pitch, heading, 0});
        std::filesystem::path file = request.output;
        // Two views into shot.png give shot1.png and shot2.png, while a single view keeps the
        // name.
        if (request.views.size() > 1)
            file.replace_filename(fmt::format("{}{}{}", file.stem().string(), number++, file.extension().string()));
        runAndShoot(file);
    }
}

}  // namespace

int main(int count, char** arguments) {
    Request request;
    CLI::App app{"Draws models, templates and pictures of the game's content into an image file."};
    app.add_option("output", request.output, "The .png or .jpg file to write");
    app.add_option("--ground", request.ground, "X Z: prints the height of the ground there");
    app.add_option("--template", request.templates, "Object templates; those after a terrain stand on it");
    app.add_option("--model", request.models, "Models, stood side by side");
    app.add_option("--picture", request.picture, "Only this picture, at its own size");
    app.add_option("--at", request.at, "X Z: where the models stand");
    app.add_option("--view", request.views, "X HEIGHT Z HEADING PITCH of the camera; several give numbered files");
    app.add_option("--map", request.map, "Looks straight down on this many metres");
    app.add_option("--size", request.size, "WIDTH HEIGHT");
    app.add_option("--field-of-view", request.fieldOfView, "Degrees");
    app.add_option("--wait", request.wait, "Seconds that the scene runs before each picture");
    app.add_option("--quality", request.quality, "0, 1 or 2");
    app.add_flag("--window", request.window,
                 "Shows the scene in a window until it is closed, and prints each click, switch and resize");
    app.add_flag("--fullscreen", request.fullscreen, "With --window: starts in full screen");
    // Returns from main by itself on bad arguments or --help, so Run sees parsed requests only.
    CLI11_PARSE(app, count, arguments);

    try {
        Run(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    // Faults logged along the way also give exit code 1, even if the picture was written.
    return Log::TakeFaults().empty() ? 0 : 1;
}
