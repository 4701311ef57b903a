/*
 * Works out how much grip a tyre has at a given slip, and which impulses within given limits best
 * stop a body from sliding. The solver first prepares one row for each limit, then goes through
 * the rows repeatedly, changing the body's velocity and spin at once so that the next row sees the
 * result.
 */
#include "engine/physics/Traction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Fields.h"

namespace Engine {

void FrictionCurve::Describe(Fields& fields) {
    fields.Optional("extremumSlip", extremumSlip);
    fields.Optional("extremumValue", extremumValue);
    fields.Optional("asymptoteSlip", asymptoteSlip);
    fields.Optional("asymptoteValue", asymptoteValue);
    fields.Optional("stiffness", stiffness);
}

float FrictionCurve::Grip(float slip) const {
    // The floor of 0.001 keeps the division finite when both slips coincide. By default a slip of
    // 3.5 gives (3.5 - 1) / 5 = 0.5, and so a grip of 0.9.
    const float faded = (std::abs(slip) - extremumSlip) / std::max(asymptoteSlip - extremumSlip, 0.001f);
    return stiffness * std::lerp(extremumValue, asymptoteValue, std::clamp(faded, 0.f, 1.f));
}

void SolveTraction(BodyMotion& body, std::span<const TractionLimit> limits) {
    constexpr int Passes = 6;
    struct Row {
        Vec3 lever;
        Vec3 spinPerImpulse;
        float mass;
        float applied;
    };
    std::vector<Row> rows;
    rows.reserve(limits.size());
    for (const TractionLimit& limit : limits) {
        const Vec3 lever = glm::cross(limit.point - body.centerOfMass, limit.direction);
        const Vec3 spin = body.inverseInertia * lever;
        // The third value is the impulse that changes the sliding speed by one, counting both the
        // push and the turn it causes.
        rows.push_back({lever, spin, 1 / (body.inverseMass + glm::dot(lever, spin)), 0});
    }
    for (int pass = 0; pass < Passes; ++pass) {
        for (size_t n = 0; n < rows.size(); ++n) {
            // Going through in alternate orders keeps one side of the vehicle from always being served first.
            const size_t i = pass % 2 ? rows.size() - 1 - n : n;
            Row& row = rows[i];
            const float sliding = glm::dot(body.velocity, limits[i].direction) + glm::dot(body.spin, row.lever);
            // The running total is clamped, not the change, so a later pass can take back what an
            // earlier one gave. With a most of 10, 8 applied and 5 more wanted, only 2 is added.
            const float total = std::clamp(row.applied - sliding * row.mass, limits[i].least, limits[i].most);
            body.velocity += limits[i].direction * ((total - row.applied) * body.inverseMass);
            body.spin += row.spinPerImpulse * (total - row.applied);
            row.applied = total;
        }
    }
}

}  // namespace Engine
