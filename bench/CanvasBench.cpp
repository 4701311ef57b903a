#include "bench/Bench.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace Engine;

double Median(const std::function<void()>& action) {
    std::vector<double> samples;
    for (int frame = 0; frame < 100; ++frame) samples.push_back(Bench::Milliseconds(action));
    return Bench::Percentile(samples, 0.5);
}

/// The kit's gallery is about as busy as the game's busiest screen.
void Run() {
    Runtime runtime{{.drawing = true, .offscreen = true}};
    Instantiate("UI/Gallery");
    DrawList list;
    const auto paint = [&] {
        list.Clear();
        Use<CanvasSystem>().Paint(list);
    };
    const auto draw = [&] {
        runtime.Step(1.0 / 60);
        Use<Graphics>().Finish();
    };
    Bench::Report("canvas.first_paint", Bench::Milliseconds(paint), "ms");
    Bench::Report("canvas.layout", Median([&] { runtime.Step(1.0 / 60, false); }), "ms");
    Bench::Report("canvas.paint", Median(paint), "ms");
    Bench::Report("canvas.frame", Median(draw), "ms");
    Bench::Report("canvas.triangles", static_cast<double>(list.Indices().size() / 3), "count");
    Bench::Report("canvas.batches", static_cast<double>(list.Batches().size()), "count");
}

const Bench::Register registered{"canvas", Run};

}  // namespace
