/*
 * Copies each model of a tank onto one of two new objects, one for the hull and one for the
 * turret, and switches the original off. The hull copy then sinks by WaitAndMoveDown, while the
 * turret copy gets a rigid body and a random launch. Both are set to be destroyed when they are
 * created, so no later call has to clean them up.
 */
#include "game/tanks/damage/Wreck.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/render/ModelRenderer.h"
#include "game/framework/utility/CustomLayers.h"
#include "game/framework/utility/URandom.h"
#include "game/tanks/effects/WaitAndMoveDown.h"

namespace Quorval {
namespace {

constexpr float WreckSeconds = 4;
const Color Charred{0.46f, 0.38f, 0.36f};

Object& CreateRemains(std::string name, const Object& place) {
    Object& remains = Object::Create(std::move(name));
    remains.SetPosition(place.Position());
    remains.SetRotation(place.Rotation());
    remains.Destroy(WreckSeconds);
    return remains;
}

void MoveLikeness(ModelRenderer& original, Object& remains) {
    const Object& source = original.Self();
    Object& part = Object::Create(source.Name(), &remains);
    part.SetPosition(source.Position());
    part.SetRotation(source.Rotation());
    // The world scale can serve as the local one because CreateRemains never scales the parent.
    part.SetLocalScale(source.WorldScale());
    auto& likeness = part.Add<ModelRenderer>();
    likeness.model = original.model;
    likeness.piece = original.piece;
    likeness.tint = Charred;
    original.SetEnabled(false);
}

void Throw(Object& turret) {
    const auto draw = [](float lowestY, float highestY) {
        MyRandom& random = URandom::gameplay();
        return Vec3{random.Range(-1.f, 1.f), random.Range(lowestY, highestY), random.Range(-1.f, 1.f)};
    };
    turret.SetLayer(CustomLayers::TransparentFX);
    turret.Add<BoxCollider>().SetTrigger(true);
    auto& body = turret.Add<RigidBody>();
    body.SetVelocity(draw(6, 8));
    body.SetAngularVelocity(draw(-6, 6));
}

}  // namespace

void LeaveWreck(Object& tank, const Object& turret) {
    Object& hullRemains = CreateRemains("WreckHull", tank);
    Object& turretRemains = CreateRemains("WreckTurret", turret);
    for (ModelRenderer* renderer : tank.GetAllBelow<ModelRenderer>()) {
        MoveLikeness(*renderer, renderer->Self().IsWithin(turret) ? turretRemains : hullRemains);
    }
    hullRemains.Add<WaitAndMoveDown>();
    Throw(turretRemains);
}

}  // namespace Quorval
