#include "bench/Bench.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace Engine;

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
    Bench::Report("canvas.layout", Bench::MedianMilliseconds([&] { runtime.Step(1.0 / 60, false); }), "ms");
    Bench::Report("canvas.paint", Bench::MedianMilliseconds(paint), "ms");
    Bench::Report("canvas.frame", Bench::MedianMilliseconds(draw), "ms");
    const std::size_t triangles = list.Indices().size() / 3;
    Bench::Report("canvas.triangles", static_cast<double>(triangles), "count");
    Bench::Report("canvas.batches", static_cast<double>(list.Batches().size()), "count");
}

const Bench::Register registered{"canvas", Run};

}  // namespace
