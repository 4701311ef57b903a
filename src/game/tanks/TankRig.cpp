/*
 * Reads pivots and bounds from one model and turns them into child objects, colliders and marker
 * positions on the tank. OnCreate fixes the order: running gear first, then the turret, then the
 * hull, whose top is the height at which the turret was seated. The renderers are gathered once
 * those pieces exist. Part finds the template's named children for the other steps, and Places
 * supplies the pivots of pieces that a model may lack. FitWeapon stands apart from this sequence
 * and works on a weapon passed in by its caller.
 */
#include "game/tanks/TankRig.h"

#include "engine/physics/SimpleColliders.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"
#include "game/tanks/chassis/Brask_TankController.h"
#include "game/tanks/chassis/Brask_WheelCollider.h"
#include "game/tanks/visuals/BaseTankAnimation.h"

namespace Quorval {
namespace {

const Registered<TankRig> registered;

constexpr float GroundClearance = 0.5f;
/// The hit zones stand this far out from the solid hull, so that a shot always meets one of them first.
constexpr float ZoneMargin = 0.06f;
/// The share of the hull's length that counts as its front, and as its rear.
constexpr float EndShare = 0.2f;

Vec3 PositionOf(const Mat4& place) {
    return place[3];
}

void Fill(Object& object, const Bounds& box) {
    object.Require<BoxCollider>().SetBox(box.Center(), box.Size());
}

}  // namespace

void TankRig::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("turretHeight", turretHeight);
    fields.Required("wheel", wheel);
    fields.Required("exhaust", exhaust);
    fields.Required("headlight", headlight);
}

void TankRig::OnCreate() {
    Part("Hull").Require<ModelRenderer>().model = model;
    AddWheels();
    AddTracksAndGears(Self().Require<Brask_TankController>());
    SeatTurret();
    FitHull();
    // Gathered after the running gear, so its renderers are included, but before the exhausts and
    // lamps, whose own renderers stay out of the list.
    for (ModelRenderer* renderer : Self().GetAllBelow<ModelRenderer>()) {
        Self().Require<BaseTankAnimation>().meshRenderers.push_back(renderer);
    }
    AddAtMarkers("exhaust", exhaust);
    AddAtMarkers("lamp", headlight);
}

// OnCreate calls this before it uses the model, so a tank without one ends in a ContentError that
// names the tank, not in a null access.
Object& TankRig::Part(std::string_view name) const {
    Object* part = Self().Find(name);
    if (!part || !model) throw ContentError{Self().Name() + " needs a model and an object named " + std::string{name}};
    return *part;
}

// A piece that the model lacks gives an empty list, which makes tracks, gears, exhausts and lamps
// optional. Wheels, turret and gun are asked of the model directly.
std::vector<Mat4> TankRig::Places(std::string_view piece) const {
    return model->HasPiece(piece) ? model->Pivots(piece) : std::vector<Mat4>{};
}

/// Gives the object to turn. A piece's own mirroring and size are on a child of it.
Object& TankRig::AddPiece(std::string_view piece, const Mat4& place) const {
    Object& pivot = Object::Create(std::string{piece}, &Part("Mesh"));
    pivot.SetLocalPosition(PositionOf(place));
    Object& shown = Object::Create("Model", &pivot);
    // Column lengths are never negative, so a mirrored placement would lose its mirroring; the
    // determinant's sign puts it back on x. Columns (-1,0,0), (0,1,0), (0,0,1) have determinant -1
    // and give the scale (-1,1,1). Rotation in the matrix is not carried over.
    const float mirror = Sign(glm::determinant(place));
    shown.SetLocalScale({mirror * glm::length(place[0]), glm::length(place[1]), glm::length(place[2])});
    ModelRenderer& renderer = shown.Add<ModelRenderer>();
    renderer.model = model;
    renderer.piece = piece;
    return pivot;
}

void TankRig::AddWheels() const {
    // Inactive until all are there, because each counts the others as it is created.
    Object& wheels = Part("Wheels");
    std::vector<Mat4> places = model->Pivots("wheel");
    // Front to rear, as the front is at the greatest z: 0, 1.5, -1.5 becomes 1.5, 0, -1.5. Wheels
    // at equal z keep the model's order.
    std::ranges::stable_sort(places, {}, [](const Mat4& place) { return -PositionOf(place).z; });
    for (const Mat4& place : places) {
        Object& hub = Instantiate(wheel, &wheels);
        hub.SetLayer(Self().Layer());
        hub.SetLocalPosition(PositionOf(place));
        // It rolls on the track, so it reaches down to the ground.
        hub.Require<Wheel>().radius = PositionOf(place).y;
        hub.Require<Brask_WheelCollider>().wheelModel = AddPiece("wheel", place);
    }
    // Nothing here switches this object off first, so it has to arrive inactive.
    wheels.SetActive(true);
}

void TankRig::AddTracksAndGears(Brask_TankController& chassis) const {
    for (const Mat4& place : Places("track")) {
        // The mirrored track is the left one, whatever its position. Each side holds one mesh, so
        // a later track on the same side replaces an earlier one.
        const bool left = glm::determinant(place) < 0;
        (left ? chassis.leftTrackMesh : chassis.rightTrackMesh) = AddPiece("track", place).GetBelow<ModelRenderer>();
    }
    for (const Mat4& place : Places("gear")) {
        // Gears go by position instead, and one at exactly x = 0 counts as left.
        const bool left = PositionOf(place).x <= 0;
        (left ? chassis.uselessGearTransform_L : chassis.uselessGearTransform_R).push_back(AddPiece("gear", place));
    }
}

void TankRig::AddAtMarkers(std::string_view piece, const Asset<Template>& source) const {
    for (const Mat4& place : Places(piece)) Instantiate(source, &Self()).SetLocalPosition(PositionOf(place));
}

void TankRig::SeatTurret() const {
    const Vec3 seat = PositionOf(model->Pivots("turret").at(0));
    Part("Turret").SetLocalPosition(seat);
    Part("Turret").Require<ModelRenderer>().model = model;
    // The anchor's position is relative to the seat: a gun pivot at height 1.6 over a seat at 1.2
    // gives 0.4.
    Part("Anchor").SetLocalPosition(PositionOf(model->Pivots("gun").at(0)) - seat);

    Bounds box = model->GetBounds("turret");
    // With the limit at 1.1, a turret 1.6 high gets a zone up to 1.1 and its SeenTop at 0.88; one
    // 0.9 high keeps its height.
    box.max.y = std::min(box.max.y, turretHeight);
    Fill(Part("ZoneTower"), box);
    Part("SeenTop").SetLocalPosition({0, box.max.y * 0.8f, 0});
}

void TankRig::FitWeapon(Object& weapon) const {
    for (Object* part : weapon.Children()) {
        if (auto* barrel = part->Get<ModelRenderer>()) {
            barrel->model = model;
            barrel->piece = "gun";
        } else {
            // Children without a renderer count as muzzles. They keep their x, so that muzzles
            // side by side stay apart.
            part->SetLocalPosition({part->LocalPosition().x, 0, model->GetBounds("gun").max.z});
        }
    }
}

void TankRig::FitHull() const {
    Bounds hull = model->GetBounds(Model::Body);
    for (const Mat4& place : Places("track")) hull.Add(model->GetBounds("track").Transformed(place));
    hull.min.y = GroundClearance;
    // SeatTurret must have run by now, or the hull would be cut at the template's turret height.
    hull.max.y = Part("Turret").LocalPosition().y;
    Fill(Self(), {hull.min + ZoneMargin, hull.max - ZoneMargin});

    // A hull from z = -3 to 3 has ends of 1.2: rear -3 to -1.8, side to 1.8, front to 3. The zones
    // meet without gaps, and their bottom at 0.25 lies below the solid box.
    const float end = hull.Size().z * EndShare;
    const auto slice = [&](float from, float to) {
        return Bounds{{hull.min.x, GroundClearance / 2, from}, {hull.max.x, hull.max.y, to}};
    };
    Fill(Part("ZoneFront"), slice(hull.max.z - end, hull.max.z));
    Fill(Part("ZoneSide"), slice(hull.min.z + end, hull.max.z - end));
    Fill(Part("ZoneRear"), slice(hull.min.z, hull.min.z + end));
    Part("SeenFront").SetLocalPosition({0, hull.Center().y, hull.max.z - end / 2});
    Part("SeenRear").SetLocalPosition({0, hull.Center().y, hull.min.z + end / 2});
}

}  // namespace Quorval
