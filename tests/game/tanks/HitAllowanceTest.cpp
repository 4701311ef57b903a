/*
 * Checks the master's limits on reported hits from both sides: real weapons at full pace must
 * pass, and what they could not have dealt must be refused. The fixture plays both roles, firing
 * with this client's tank and then submitting the resulting losses to a HitAllowance as if another
 * member had reported them. That allowance keeps a budget for the whole test, so the order and
 * timing of Judge calls affect later answers.
 */
#include "engine/core/EnumName.h"
#include "engine/scene/Owner.h"
#include "game/tanks/damage/BaseDamageZone.h"
#include "game/tanks/damage/Firepower.h"
#include "game/tanks/damage/HitAllowance.h"
#include "tests/scenarios/FiringRange.h"

namespace Quorval {
namespace {

using namespace Battle;

/// The master's judgement of the hits that another member reports, with this client's tank as that member's.
class HitAllowanceTest : public FiringRange {
protected:
    // Not a pure question: an accepted hit draws on the sender's budget, so asking twice can give
    // two answers.
    std::optional<HitRefusal> Judge(int worth, int sender, int shooterView) {
        const DamageParams packet{.damage = worth, .sourceNetViewId = shooterView};
        return allowance.Judge(packet, worth, sender, target->DamageHandler());
    }
    std::optional<HitRefusal> Judge(int worth) { return Judge(worth, us, ourView); }

    /// The largest hit that our tank could deal on the target's weakest zone.
    int Edge() const {
        // Starts at 1, so zones that reduce damage do not lower the edge. With a largest hit of
        // 100 and a zone of 1.25 the result is 125.
        float weakest = 1;
        for (const auto* zone : target->TankObject().GetAllBelow<BaseDamageZone>())
            weakest = std::max(weakest, zone->armorMod);
        return RoundToInt(static_cast<float>(Ours().largest) * weakest);
    }
    static Firepower Ours() { return Firepower::Of(OurTank().TankObject().Require<PathTankController>()); }

    /// Judges each hit that the target takes, as the master would had another member's game dealt it.
    void JudgeEveryHit() {
        lastHitPoints = HitPointsOf(*target);
        App::SharedNotificationDispatcher().subscribe(NotificationType::HealthPointsChange,
                                                      {listener, [this](BaseDamageHandler* handler) {
                                                           // The notification is shared by all tanks, so
                                                           // changes to others are passed over.
                                                           if (handler != &target->DamageHandler()) return;
                                                           const int loss = lastHitPoints - handler->HitPoints();
                                                           // Stored before the early return, so that healing
                                                           // also moves the mark; otherwise the next loss would
                                                           // be measured from an outdated value.
                                                           lastHitPoints = handler->HitPoints();
                                                           if (loss <= 0) return;
                                                           ++hits;
                                                           if (const auto refusal = Judge(loss))
                                                               refused.push_back(*refusal);
                                                       }});
    }

    HitAllowance allowance;
    const int us = Use<Network>().LocalPlayer().id;
    const int ourView = NetView::IdOf(&OurTank().TankObject());
    Owner listener;
    int lastHitPoints = 0;
    int hits = 0;
    std::vector<HitRefusal> refused;
};

TEST_F(HitAllowanceTest, EveryHitOfTheRealWeaponsIsTakenAtTheirFullPace) {
    JudgeEveryHit();
    // Two magazines as fast as the gun reloads, with the healing in between.
    for (int shot = 0; shot < 2 * OurWeapons().PrimaryMotor()->Stats().maxCapacity; ++shot) {
        Fire(game);
        game.UntilGone("StandardShell");
        // Healing keeps the target alive through both magazines, and the handler ignores it as a
        // negative loss.
        target->DamageHandler().SetHitPoints(target->DamageHandler().startHitPoints);
    }
    const std::pair<AbilityTypes, std::string_view> kinds[] = {
        {AbilityTypes::StationaryMode, "StandardShell"}, {AbilityTypes::AreaBullet, "AreaShell"},
        {AbilityTypes::ThroughShot, "ThroughShell"},     {AbilityTypes::Napalm, "NapalmShell"},
        {AbilityTypes::Artillery, "ArtilleryMarker"},    {AbilityTypes::AutoTurret, "AutoTurret"},
    };
    for (const auto& [kind, shell] : kinds) {
        SetTarget(FiringPoint + Vec2{0, 14}, 90);
        // The count runs across all weapons, so each kind has to raise it itself; a weapon that
        // missed would otherwise pass unnoticed.
        const int before = hits;
        Equip(kind);
        game.Wait(0.2);
        game.PressKey(Key::Digit1);
        // This ability changes how the gun fires but shoots nothing itself, so the shot has to be
        // fired separately.
        if (kind == AbilityTypes::StationaryMode) Fire(game);
        game.Until(shell, 5);
        game.UntilGone(shell, 30);
        // The marker comes first, and the damage is not over until the shell that follows it has
        // gone as well.
        if (kind == AbilityTypes::Artillery) game.UntilGone("ArtilleryShell", 30);
        EXPECT_GT(hits, before) << EnumName(kind);
    }
    // The message is evaluated just on failure, when the list has a first element to read.
    EXPECT_EQ(refused.size(), 0u) << "first refused: " << EnumName(refused.front());
}

TEST_F(HitAllowanceTest, RefusesWhatNoWeaponOfTheSenderCouldDeal) {
    const int edge = Edge();
    const int botView = NetView::IdOf(&BotTanks().back()->TankObject());
    // The edge itself is allowed and one point more is not. Being another sender is refused
    // whichever tank is named, and a view without a tank is refused even for a single point.
    const std::tuple<int, int, int, std::optional<HitRefusal>> cases[] = {
        {edge, us, ourView, std::nullopt},
        {edge + 1, us, ourView, HitRefusal::TooLarge},
        {1'000'000, us, ourView, HitRefusal::TooLarge},
        {1, us + 1, ourView, HitRefusal::NotTheirs},
        {1, us + 1, botView, HitRefusal::NotTheirs},
        {1, us, 0, HitRefusal::NoTank},
        {1, us, 99'999, HitRefusal::NoTank},
    };
    for (const auto& [worth, sender, view, expected] : cases) {
        EXPECT_EQ(Judge(worth, sender, view), expected) << worth << " from " << sender << " naming " << view;
    }

    // A flood runs dry, and the budget fills again at the weapons' pace.
    int taken = 1;
    while (!Judge(edge) && taken < 1000) ++taken;
    // The count began at 1 for the edge hit accepted in the table above. Reaching 1000 would mean
    // that the budget has no end.
    EXPECT_LT(taken, 1000);
    EXPECT_EQ(Judge(edge), HitRefusal::TooFast);
    const Firepower fire = Ours();
    EXPECT_GE(static_cast<float>(taken * edge), fire.burst) << "a burst of everything at once is taken";
    // Time for two edge hits to be earned back: with an edge of 100 and 50 per second this waits 4
    // seconds.
    game.Wait(2 * edge / fire.perSecond);
    EXPECT_EQ(Judge(edge), std::nullopt);
}

TEST_F(HitAllowanceTest, AShotInFlightStillLandsAfterItsShooterDied) {
    const float inFlight = Ours().inFlight;
    OurTank().DamageHandler().Damage({.damage = 1'000'000, .sourceNetViewId = ourView});
    game.Step();
    ASSERT_FALSE(OurTank().IsAlive());
    // A hit of full size still counts right after the death, as the shell may have left the gun
    // before it.
    EXPECT_EQ(Judge(Edge()), std::nullopt);
    game.Wait(inFlight + 0.5);
    // Half a second past the longest flight even one point is refused, so it is the time that
    // decides and not the size.
    EXPECT_EQ(Judge(1), HitRefusal::NoTank);
}

}  // namespace
}  // namespace Quorval
