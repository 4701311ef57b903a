#pragma once

#include "engine/render/model/Model.h"
#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class Brask_TankController;

/// Fits the shared tank template to one tank's model, before anything else on the tank is created: it adds the running
/// gear, seats the turret, and sizes the hull and the hit zones. docs/tanks.md lists the pieces that it looks for.
class TankRig : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    int Order() const override { return -200; }

    /// Gives a weapon that is about to be created the tank's own barrel, and puts its muzzles at the end of that.
    void FitWeapon(Object& weapon) const;

private:
    Object& Part(std::string_view name) const;
    std::vector<Mat4> Places(std::string_view piece) const;
    Object& AddPiece(std::string_view piece, const Mat4& place) const;
    void AddWheels() const;
    void AddTracksAndGears(Brask_TankController& chassis) const;
    void AddAtMarkers(std::string_view piece, const Asset<Template>& source) const;
    void SeatTurret() const;
    void FitHull() const;

    /// Empty in the shared templates themselves.
    Asset<Model> model;
    /// How high the turret's hit zone reaches at most, so that an aerial cannot be shot.
    float turretHeight = 1.1f;
    Asset<Template> wheel;
    Asset<Template> exhaust;
    Asset<Template> headlight;
};

}  // namespace Quorval
