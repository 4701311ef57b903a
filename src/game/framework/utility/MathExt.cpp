/*
 * Works out headings and turns in degrees.
 */
#include "game/framework/utility/MathExt.h"

namespace QuorvalDI {

float MathExt::CalculateHorizontalAngle(Vec3 pos1, Vec3 pos2) {
    const Vec3 offset = pos2 - pos1;
    // With almost no offset in x the answer is given directly, and equal points give 0.
    if (std::abs(offset.x) < 0.0001f) return offset.z >= 0 ? 0 : 180;
    return Heading(offset);
}

float MathExt::GetDeltaAngle(float fromAngle, float toAngle) {
    // The remainder lies within one turn, so a single correction is enough: 350 to 10 gives -340,
    // then 20.
    const float delta = std::fmod(toAngle - fromAngle, 360.f);
    if (std::isnan(delta)) return 0;
    if (delta > 180) return delta - 360;
    if (delta < -180) return delta + 360;
    return delta;
}

}  // namespace QuorvalDI
