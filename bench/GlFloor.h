#pragma once

namespace Bench {

/// The median milliseconds that this machine takes, in plain OpenGL, for 25,000 lit and textured triangles that cover
/// 1280x720 twice. Frame times are judged against it. It starts an engine of its own, so none may be running.
double GlFloorMilliseconds();

}  // namespace Bench
