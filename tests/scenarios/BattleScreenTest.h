#pragma once

#include <gtest/gtest.h>

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/ui/battle/hud/GameScreen.h"
#include "tests/driver/Battle.h"

namespace Quorval {

/// A battle among idle bots, seen through the game screen.
class BattleScreenTest : public testing::Test {
protected:
    void Enter(Battle::Arena arena = Battle::Arena::Canyon) {
        Battle::Enter(game, arena, Battle::Bots::Idle);
        game.Wait(1);
    }

    static GameScreen& Hud() { return *Ref(Scenes::Find<GameScreen>()); }

    /// A behaviour of the screen's, whether it is showing or not.
    template <class T>
    static T& Part(std::string_view path) {
        return Ref<Object>(Hud().Self().Find(path))->Require<T>();
    }

    static Object& Us() { return Battle::OurTank().TankObject(); }
    static std::string NameOf(const IBattleTank& tank) {
        return Battle::Mode().GetGameInfoById(tank.PlayerGameInfoId())->name;
    }

    /// Sets a bot down side-on, that many metres ahead of the player and to the right.
    static void PlaceNearUs(IBattleTank& bot, float ahead, float right = 0) {
        const Vec3 spot = Us().Position() + Us().Forward() * ahead + Us().Right() * right;
        Battle::Place(bot, {spot.x, spot.z}, Us().Euler().y + 90);
    }

    /// Holds the crosshair on the tank until the turret has come round.
    void AimAt(const Object& tank) {
        Brask_MainCamera& camera = *Brask_MainCamera::Find();
        for (int frame = 0; frame < 45; ++frame) {
            camera.Self().LookAt(tank.Position() + Axis::Up * 1.3f);
            camera.RefreshOrbitComponent();
            game.Step();
        }
    }

    static void Hit(IBattleTank& attacker, IBattleTank& victim, int damage = 100'000) {
        victim.DamageHandler().Damage({.damage = damage, .sourceNetViewId = attacker.TankViewId()});
    }

    /// The lines of the kill feed, from the top.
    static std::vector<std::string> KillFeed() {
        std::vector<std::string> lines;
        for (const Object* line : Hud().Self().Find("KillFeed")->Children()) {
            const auto text = [&](const char* name) { return line->Find(name)->Require<Text>().Shown(); };
            if (line->IsActive()) lines.push_back(text("Killer") + " > " + text("Victim"));
        }
        return lines;
    }

    Driver game{{.returningPlayer = true}};
};

}  // namespace Quorval
