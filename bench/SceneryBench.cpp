/*
 * Draws four arenas offscreen, one after another, and reports for each the loading time and the
 * median and 95th percentile of frame time and triangle count. Measure builds a runtime of its own
 * for each arena, and its draw step is timed both for the load and for every frame of the drive.
 */
#include "bench/Bench.h"
#include "bench/GlFloor.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace Engine;

/// Each arena without tanks, at the lowest quality, on a drive that spirals in from its edge while the view turns.
void Measure(const std::string& arena) {
    constexpr int Frames = 300;
    Runtime runtime{{.drawing = true, .offscreen = true}};
    Graphics& graphics = Use<Graphics>();
    graphics.SetQuality(0);
    Object& eye = Object::Create("Eye").Add<Camera>().Self();
    const auto draw = [&] {
        runtime.Step(1.0 / 30);
        graphics.Finish();
    };
    // One frame is drawn before the arena exists, so that the cost of the very first frame stays
    // out of the loading time.
    draw();
    const auto load = [&] {
        Instantiate("Arenas/" + arena + "/World");
        draw();
    };
    Bench::Report("scenery." + arena + ".load", Bench::Milliseconds(load), "ms");

    std::vector<double> times, triangles;
    for (int frame = 0; frame < Frames; ++frame) {
        const float share = float(frame) / Frames;
        // Halfway, at frame 150, the eye has gone 180 degrees round and is 110 from the middle.
        const Vec3 place = FromEuler(0, 360 * share, 0) * Vec3(0, 0, Lerp(-180.f, -40.f, share));
        eye.SetPosition(place + Axis::Up * (Terrain::Current()->HeightAt(place) + 6));
        // The view makes four full turns while the eye circles once.
        eye.SetEuler({9, 360 * share * 4, 0});
        times.push_back(Bench::Milliseconds(draw));
        triangles.push_back(double(graphics.LastFrame().triangles));
    }
    Bench::Report("scenery." + arena + ".frame_p50", Bench::Percentile(times, 0.5), "ms");
    Bench::Report("scenery." + arena + ".frame_p95", Bench::Percentile(times, 0.95), "ms");
    Bench::Report("scenery." + arena + ".triangles_p50", Bench::Percentile(triangles, 0.5), "count");
    Bench::Report("scenery." + arena + ".triangles_p95", Bench::Percentile(triangles, 0.95), "count");
}

void Run() {
    Bench::Report("gl_floor_ms", Bench::GlFloorMilliseconds(), "ms");
    for (const char* arena : {"Canyon", "Valley", "Outpost", "Harbour"}) Measure(arena);
}

const Bench::Register registered{"scenery", Run};

}  // namespace
