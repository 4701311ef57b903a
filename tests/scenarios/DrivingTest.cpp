/*
 * Drives tanks in real matches and measures how they move, aim and are seen. Most tests share a
 * fixture that puts our tank on a bare platform above the arena, so that terrain and scenery do
 * not disturb the figures; the camera tests over real scenery and the bot match enter an arena
 * directly. Input goes in as key, mouse and finger events, and results are read from the chassis,
 * the gun and the camera rig after the game has run on. North is +z and our tank starts out facing
 * it, so what lies behind it has a negative z.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/terrain/Landscape.h"
#include "engine/render/terrain/Terrain.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/tanks/NetTankSync.h"
#include "game/tanks/bots/BotPathTankController.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/turret/PathTankGunController.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "tests/driver/Battle.h"

namespace Quorval {
namespace {

using namespace Battle;

// The position is the centre of the box, so half the height lies above it: the platform at Deck -
// 1 with height 2 has its surface at Deck, while a wall set at Deck is half below the surface.
Object& Block(Vec3 position, Vec3 size) {
    Object& block = Object::Create("Block");
    block.SetPosition(position);
    block.Add<BoxCollider>().SetBox(Vec3{0}, size);
    return block;
}

float Tilt(const Object& tank) {
    return Angle(tank.Up(), Axis::Up);
}

/// A real match with idle bots, and our tank on a bare platform high above the arena.
struct Driving : testing::Test {
    static constexpr float Deck = 100;

    // The platform has to be there before Place, which is given x and z alone and leaves the
    // height to what stands there. The two seconds let the tank settle before a test takes
    // readings.
    Driving() {
        Enter(game, Arena::Canyon, Bots::Idle);
        platform = Block({0, Deck - 1, 0}, {300, 2, 300});
        Place(OurTank(), {0, 0});
        game.Wait(2);
    }

    static Object& Us() { return OurTank().TankObject(); }
    static PathTankController& Chassis() { return Us().Require<PathTankController>(); }
    static PathTankGunController& Gun() { return Us().Require<PathTankGunController>(); }
    static Brask_MainCamera& Rig() { return *Brask_MainCamera::Find(); }

    void Hold(Key key, bool down = true) { game.Post(KeyEvent{key, down}); }

    // The camera's place depends on where it looks, so one look would miss the point after it has
    // moved. Repeating the look and the refresh over eight frames lets both settle.
    void AimAt(Vec3 point) {
        for (int frame = 0; frame < 8; ++frame) {
            Rig().Self().LookAt(point);
            Rig().RefreshOrbitComponent();
            game.Step();
        }
    }

    // The spawn data goes in through the prepare callback, so that it is there when the new tank
    // starts up. A prefab named X is loaded from Tanks/X/PlayerX.
    static Object& Spawn(const TankRecord& tank, Net::Array data, Vec3 position = Vec3{0}) {
        const auto prepare = [&](Object& object) { object.Require<NetView>().SetSpawnData(data); };
        return Instantiate("Tanks/" + tank.tankPrefab + "/Player" + tank.tankPrefab,
                           Placement{.position = position, .prepare = prepare});
    }

    Driver game{{.returningPlayer = true}};
    Ref<Object> platform;
};

TEST_F(Driving, ATankDrivesStopsTurnsOnTheSpotAndReversesMoreSlowly) {
    // The engine's loops, idle and running, rise in pitch with the revs.
    const auto enginePitch = [] {
        float pitch = 0;
        for (const SoundSource* source : Us().GetAllBelow<SoundSource>()) pitch += source->loop ? source->pitch : 0;
        return pitch;
    };
    const float idlePitch = enginePitch();
    const Vec2 tread = Chassis().leftTrackMesh->textureOffset;
    game.PressKey(Key::W, 4);
    EXPECT_NEAR(Chassis().speed, Chassis().MaxSpeed() * 0.95f, Chassis().MaxSpeed() * 0.05f);
    EXPECT_GT(Chassis().engineRPM, 4000);
    EXPECT_GT(enginePitch(), idlePitch + 0.5f);
    EXPECT_NE(Chassis().leftTrackMesh->textureOffset, tread);
    game.Wait(1.2);
    EXPECT_LT(Chassis().speed, 0.5f);

    const Vec3 stop = Us().Position();
    game.PressKey(Key::A, 1);
    // DeltaAngle folds the yaw into a signed turn, so a heading of 320 reads as -40. One second of
    // A has to turn by one second's worth of rotationSpeed, give or take 10 degrees, without
    // leaving the spot.
    EXPECT_NEAR(DeltaAngle(0, Us().Euler().y), -Chassis().rotationSpeed, 10);
    EXPECT_LT(glm::distance(Us().Position(), stop), 0.2f);

    game.PressKey(Key::S, 3);
    // ForwardVelocity is in metres a second and the top speed in kilometres an hour, hence the
    // 3.6. Reversing has to reach between 58% and 82% of the top speed, with a negative sign.
    EXPECT_NEAR(Chassis().ForwardVelocity() * 3.6f / Chassis().MaxSpeed(), -0.7f, 0.12f);

    Chassis().maxSpeedMod = 1.5f;
    game.PressKey(Key::W, 4);
    EXPECT_GT(Chassis().speed, Chassis().MaxSpeed() * 0.85f);
}

TEST_F(Driving, EveryTankClimbsNearItsTopSpeedAndThenHoldsStill) {
    platform->SetEuler({-7, 0, 0});
    std::vector<Ref<PathTankController>> tanks;
    for (const TankRecord& tank : DBManager::tankTable().Records()) {
        const int level = DBManager::tankUpgradeTable().GetAllUpgradesForTank(tank.id).front()->id;
        // The slope of 7 degrees lies about 6 below the middle at z = -50, so the surface is near
        // 94 there and the tanks drop onto it from 95. They stand 7 apart, starting 10 to the side
        // of our own tank.
        const Vec3 start{10 + 7.f * static_cast<float>(tanks.size()), Deck - 5, -50};
        const TankSpawnData data{.idTankUpgrade = level, .position = start};
        tanks.push_back(Spawn(tank, data.Serialize(), start).Require<PathTankController>());
    }
    game.Wait(2);
    game.PressKey(Key::W, 5);
    for (const auto& tank : tanks) {
        EXPECT_GT(tank->speed, tank->MaxSpeed() * 0.8f) << tank->Self().Name();
        EXPECT_NEAR(DeltaAngle(0, tank->Self().Euler().y), 0, 1) << tank->Self().Name();
    }
    game.Wait(3);
    for (const auto& tank : tanks) EXPECT_LT(tank->speed, 0.1f) << tank->Self().Name();
}

TEST_F(Driving, RoughDrivingTipsNoTankAndOneOnItsBackIsRighted) {
    OurTank().DamageHandler().SetInvulnerabilty(0, 1e6f);
    Us().SetEuler({0, 40, 180});
    Us().SetPosition(Us().Position() + Axis::Up * 3.f);
    game.Wait(7);
    EXPECT_LT(Tilt(Us()), 2);

    platform->Destroy();
    game.Step();
    Place(OurTank(), {0, -150});
    // A fixed seed repeats the same steering in each run. W stays down throughout: each of the 50
    // legs steers left or right for 0.1 to 1.2 seconds and then runs straight for 0.6.
    Random random(5);
    Hold(Key::W);
    for (int leg = 0; leg < 50; ++leg) {
        game.PressKey(random.Value() < 0.5f ? Key::A : Key::D, random.Range(0.1f, 1.2f));
        game.Wait(0.6);
        ASSERT_LT(Tilt(Us()), 50) << "leg " << leg;
    }
}

TEST_F(Driving, TheMouseTurnsTheViewInProportionAtAnyPaceAndFrameRateWhileAFingerDragAccelerates) {
    // Includes 0.3 seconds after the move, so that a late or smoothed turn counts in full.
    // DeltaAngle takes the shorter way round, so a move must stay under half a turn.
    const auto turned = [&](auto move) {
        const float before = Rig().Self().Euler().y;
        move();
        game.Wait(0.3);
        return DeltaAngle(before, Rig().Self().Euler().y);
    };
    // The measure for the table below: a case of 250 units has to turn the view 2.5 times as far
    // as these 100, to within 3%, whatever its duration or frame time.
    const float perUnit = turned([&] { game.Look({100, 0}, 0.3); }) / 100;
    EXPECT_GT(perUnit, 0.1f) << "a few hundred units turn the view round";
    struct Case {
        float units;
        double seconds;
        double frameSeconds;
    };
    for (const auto& [units, seconds, frameSeconds] : {
             Case{8, 0.1, 1 / 30.0},
             Case{8, 0.6, 1 / 30.0},
             Case{8, 0.1, 1 / 144.0},
             Case{60, 0.2, 1 / 60.0},
             Case{60, 1.0, 1 / 144.0},
             Case{250, 0.1, 1 / 30.0},
             Case{250, 0.5, 1 / 60.0},
             Case{-40, 0.3, 1 / 20.0},
         }) {
        EXPECT_NEAR(turned([&] {
                        game.Look({units, 0}, seconds, frameSeconds);
                    }),
                    units * perUnit, std::abs(units * perUnit) * 0.03f)
            << units << " units in " << seconds << " s at " << 1 / frameSeconds << " frames a second";
    }

    // A finger aims finely when slow and swings the view round when quick.
    const Vec2 middle = Screen::Size() / 2.f;
    // Both turns are divided by their length, which leaves the speed as the difference: 30 units a
    // second here and 600 in the quick drag.
    const float slow = turned([&] { game.Drag(middle, middle + Vec2{60, 0}, 2.0); }) / 60;
    const float quick = turned([&] { game.Drag(middle - Vec2{450, 0}, middle + Vec2{450, 0}, 1.5); }) / 900;
    EXPECT_GT(quick, slow * 1.5f) << "turned for each unit";

    // Come to rest after a drag, it lets the view slow down smoothly, and lifted, stops it.
    Vec2 finger = middle - Vec2{300, 0};
    game.Post(MouseMoveEvent{finger});
    game.Post(KeyEvent{Key::MouseLeft, true});
    game.Step();
    for (int frame = 0; frame < 20; ++frame) {
        game.Post(MouseMoveEvent{finger += Vec2{20, 0}});
        game.Step();
    }
    const auto turnedInAFrame = [&] {
        const float before = Rig().Self().Euler().y;
        game.Step();
        return DeltaAngle(before, Rig().Self().Euler().y);
    };
    std::vector<float> resting;
    for (int frame = 0; frame < 6; ++frame) resting.push_back(turnedInAFrame());
    // Its speed loses a tenth in each thirtieth of a second, and the aiming speed grows faster than that.
    for (std::size_t frame = 1; frame < resting.size(); ++frame) {
        // Each frame has to keep between 78% and 92% of the turn before: a turn of 1 degree is
        // followed by 0.78 to 0.92. A sudden stop breaks the lower bound, an unbraked view the
        // upper.
        EXPECT_GT(resting[frame], resting[frame - 1] * 0.78f) << fmt::format("{}", fmt::join(resting, " "));
        EXPECT_LT(resting[frame], resting[frame - 1] * 0.92f) << fmt::format("{}", fmt::join(resting, " "));
    }
    game.Post(KeyEvent{Key::MouseLeft, false});
    game.Step();
    EXPECT_EQ(turnedInAFrame(), 0);
}

TEST_F(Driving, TheTurretFollowsTheCameraAndHoldsAsTheHullTurns) {
    const float before = Rig().Self().Euler().y;
    game.Look({400, 60}, 0.6);
    game.Wait(3);
    const float view = Rig().Self().Euler().y;
    EXPECT_GT(DeltaAngle(before, view), 30);
    EXPECT_NEAR(DeltaAngle(view, Gun().mainGun->Euler().y), 0, 0.1f);
    EXPECT_LT(glm::distance(Gun().locatedTarget->Position(), Gun().directedTarget->Position()), 0.5f);

    Hold(Key::D);
    // Both yaws are headings in the world, so while the hull turns under D the turret has to turn
    // against it to stay within half a degree.
    for (int frame = 0; frame < 200; ++frame) {
        game.Step();
        ASSERT_NEAR(DeltaAngle(view, Gun().mainGun->Euler().y), 0, 0.5f);
    }
    Hold(Key::D, false);
}

TEST_F(Driving, TheCameraGivesWayToWallsTreesAndTheGround) {
    const auto behind = [] { return -Rig().Self().Position().z; };
    Block({0, Deck, 3.8f}, {40, 30, 1});
    AimAt({0, Deck, 4});
    game.Wait(1);
    EXPECT_GT(behind(), 7) << "a wall ahead is no concern";

    AimAt({0, Deck, 80});
    const float far = behind();
    EXPECT_GT(far, 13);
    struct Case {
        const char* what;
        Vec3 at;
        Vec3 size;
        bool givesWay;
    };
    // A trunk beside the camera leaves it where it is: the crown around it is not drawn (see the next test).
    for (const auto& [what, at, size, givesWay] : {
             Case{"a wall alongside", {3, Deck, -12}, {1, 30, 40}, false},
             Case{"a trunk beside the camera", {2.5f, Deck, -far}, {1, 30, 1}, false},
             Case{"a post in the way", {0, Deck, -7}, {1, 30, 1}, true},
             Case{"a wall across", {0, Deck, -10}, {40, 30, 1}, true},
             Case{"a wall just behind the tank", {0, Deck, -4.5f}, {40, 30, 1}, true},
         }) {
        Object& block = Block(at, size);
        game.Wait(0.1);
        // Giving way means coming in by more than 2; smaller shifts count as staying. Where it
        // gives way, the camera also has to clear the obstacle: for the post 7 behind the tank it
        // must be less than 6.5 away.
        EXPECT_EQ(behind() < far - 2, givesWay) << what << ": " << behind();
        if (givesWay) {
            EXPECT_GT(-at.z - behind(), 0.5f) << what << " is to stand behind the camera";
        }
        // Coming in toward the point over the tank, the camera once rose until the tank fell out of the view.
        const Vec3 tankOnScreen = Rig().cam->WorldToViewport(Us().Position() + Axis::Up);
        EXPECT_TRUE(tankOnScreen.x > 0.3f && tankOnScreen.x < 0.7f && tankOnScreen.y > 0.1f && tankOnScreen.z > 0)
            << what << ": the tank is at " << tankOnScreen.x << ' ' << tankOnScreen.y;
        // The next case needs the camera back at its full distance, and going out is given 1.5
        // seconds where coming in had 0.1.
        block.Destroy();
        game.Wait(1.5);
        EXPECT_NEAR(behind(), far, 0.2f) << "after " << what;
    }

    game.Look({0, 3000}, 1);
    game.Wait(1);
    EXPECT_GT(Rig().Self().Position().y, Deck + 0.4f);
}

TEST_F(Driving, WhenTheTankIsDestroyedTheCameraDrawsBackOutOfTheBlastAndWatchesTheWreck) {
    AimAt({0, Deck, 80});
    const Vec3 wreck = Us().Position();
    Kill(OurTank());
    game.Wait(1);
    const Vec3 lens = Rig().cam->Self().Position();
    EXPECT_GT(glm::distance(lens, wreck), 25) << "out of the fireball and its blast wave";
    EXPECT_GT(lens.y, wreck.y + 10);
    EXPECT_LT(Angle(Rig().cam->Self().Forward(), wreck - lens), 10) << "the wreck is in the middle of the view";
}

TEST_F(Driving, TheLensSeesPastTheSceneryAroundItButNotPastTheTankOrThroughTheSight) {
    AimAt({0, Deck, 80});
    const auto crowds = [](Vec3 at) { return Rig().cam->GetView().Crowds({at - 0.5f, at + 0.5f}); };
    const Vec3 lens = Rig().cam->Self().Position(), tank = Us().Position();
    struct Case {
        const char* what;
        Vec3 at;
        bool leftOut;
    };
    // What is left out lies close round the lens and toward the tank: a box 2.5 to the side goes,
    // one 6 to the side stays, and whatever stands at the tank itself is drawn.
    for (const auto& [what, at, leftOut] : {
             Case{"a crown round the lens", lens, true},
             Case{"a crown beside it", lens + Axis::Right * 2.5f, true},
             Case{"a crown a third of the way to the tank", Lerp(lens, tank, 0.33f), true},
             Case{"a crown well aside", lens + Axis::Right * 6.f, false},
             Case{"a crown at the tank", tank + Axis::Up * 2.f, false},
             Case{"the ground under the tank", tank - Axis::Up, false},
         }) {
        EXPECT_EQ(crowds(at), leftOut) << what;
    }
    game.PressKey(Key::Z, 0.3);
    game.Wait(1);
    ASSERT_TRUE(Rig().ZoomState());
    EXPECT_FALSE(crowds(Rig().cam->Self().Position())) << "through the sight, what stands at the gun shows";
}

/// Pine trunks of the valley with open, level ground for a camera's length on their south side.
std::vector<Bounds> OpenTrunks(const Terrain& terrain) {
    const Landscape& land = *terrain.landscape;
    // A trunk is told by its shape: a single collider, at most 2 wide and at least 6 tall. Props
    // of several parts, broad ones and low ones are passed over.
    const auto trunkOf = [](const Landscape::Prop& prop) -> std::optional<Bounds> {
        const auto& colliders = prop.model->Colliders();
        if (colliders.size() != 1) return std::nullopt;
        const Bounds bounds = colliders.front().bounds.Transformed(prop.matrix);
        if (std::max(bounds.Size().x, bounds.Size().z) > 2 || bounds.Size().y < 6) return std::nullopt;
        return bounds;
    };
    std::vector<Bounds> trunks;
    for (const Landscape::Prop& prop : land.props) {
        const auto trunk = trunkOf(prop);
        if (!trunk) continue;
        // The middle of the box rather than its base. Only x and z matter, since the heights come
        // from the terrain and the lane reaches 50 up and down.
        const Vec3 foot = trunk->Center();
        const Bounds lane{foot + Vec3{-4, -50, -22}, foot + Vec3{4, 50, 8}};
        const auto inLane = [&](const Landscape::Prop& other) {
            // matrix[3] holds the prop's position, so a prop counts by its origin and not by its
            // outline. Props without colliders do not count.
            return &other != &prop && !other.model->Colliders().empty() && lane.DistanceTo(Vec3(other.matrix[3])) < 1;
        };
        const auto level = [&] {
            for (float z = -20; z <= 6; z += 2) {
                if (std::abs(terrain.HeightAt(foot + Vec3{0, 0, z}) - terrain.HeightAt(foot)) > 1) return false;
            }
            return true;
        };
        if (std::ranges::none_of(land.props, inLane) && level()) trunks.push_back(*trunk);
    }
    return trunks;
}

/// A tree just behind the tank stood in front of the camera, which came in before it, over the tank. It keeps its
/// distance and leaves the tree out of the view; a wall there still brings it in (the test above).
TEST(BattleCamera, KeepsItsDistanceAndLeavesOutATrunkJustBehindTheTank) {
    Driver game{{.returningPlayer = true}};
    Enter(game, Arena::Valley, Bots::Idle);
    const std::vector<Bounds> trunks = OpenTrunks(*Terrain::Current());
    ASSERT_FALSE(trunks.empty());
    auto& rig = *Brask_MainCamera::Find();
    for (const float gap : {2.5f, 5.f}) {
        SCOPED_TRACE(gap);
        const Bounds& trunk = trunks.front();
        // The tank faces north with the trunk that far behind it.
        const Vec3 foot = trunk.Center();
        Place(OurTank(), {foot.x, foot.z + trunk.Size().z / 2 + gap}, 0);
        game.Wait(1);
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 tank = OurTank().TankObject().Position();
            rig.Self().LookAt(tank + Vec3{0, 2, 40});
            rig.RefreshOrbitComponent();
            game.Step();
        }
        const Vec3 tank = OurTank().TankObject().Position(), lens = rig.cam->Self().Position();
        // The trunk is at most 2 thick, so with the gap of 5 it ends 7 behind the tank; a camera
        // more than 12 back has it between itself and the tank.
        EXPECT_GT(tank.z - lens.z, 12) << "the camera stays behind the trunk";
        EXPECT_TRUE(rig.cam->GetView().Crowds(trunk)) << "the trunk is left out of the view";
    }
}

/// A garden wall of the harbour's scenery just behind the tank once brought the camera into the turret.
TEST(BattleCamera, StopsShortOfTheTankBeforeAHouseOrWallAndLeavesItOut) {
    Driver game{{.returningPlayer = true}};
    Enter(game, Arena::Harbour, Bots::Idle);
    const Landscape& land = *Terrain::Current()->landscape;
    const Vec3 wallMiddle{-132, 0, 34};
    std::optional<Bounds> wall;
    // The wall is found by place and size: longer than 8 in x and with its centre within 1 of the
    // expected spot. If the scenery changes, the assertion below stops the test instead of letting
    // it check nothing.
    for (const Landscape::Prop& prop : land.props) {
        for (const Mesh& collider : prop.model->Colliders()) {
            const Bounds bounds = collider.bounds.Transformed(prop.matrix);
            if (bounds.Size().x > 8 && std::abs(bounds.Center().x - wallMiddle.x) < 1 &&
                std::abs(bounds.Center().z - wallMiddle.z) < 1)
                wall = bounds;
        }
    }
    ASSERT_TRUE(wall) << "the garden wall west of the town";

    // The tank faces north with the wall 4 m behind it, and the camera looks past the tank.
    Place(OurTank(), {wallMiddle.x, wall->max.z + 4}, 0);
    game.Wait(1);
    auto& rig = *Brask_MainCamera::Find();
    for (int frame = 0; frame < 30; ++frame) {
        rig.Self().LookAt(OurTank().TankObject().Position() + Vec3{0, 2, 40});
        rig.RefreshOrbitComponent();
        game.Step();
    }
    const Vec3 tank = OurTank().TankObject().Position(), lens = rig.cam->Self().Position();
    EXPECT_GT(glm::distance(lens, tank + Axis::Up * 1.2f), 6.5f) << "the camera keeps back from the turret";
    EXPECT_LT(lens.z, wall->min.z) << "it stands beyond the wall";
    EXPECT_TRUE(rig.cam->GetView().Crowds(*wall)) << "the wall is left out of the view";
    const Vec3 onScreen = rig.cam->WorldToViewport(tank + Axis::Up);
    EXPECT_TRUE(onScreen.z > 0 && onScreen.y > 0.1f && onScreen.y < 0.6f) << "the tank is in view: " << onScreen.y;
}

TEST_F(Driving, OnePressZoomsOnceAndKeepsTheAim) {
    const Vec3 mark{8, Deck, 50};
    AimAt(mark);
    const auto& turret = Gun().mainGun->Require<ModelRenderer>();
    // The key is held for 0.3 seconds, which is many frames, and has to toggle the sight once: in
    // on the first pass, out on the second. The mark must stay within 0.015 of the middle of the
    // screen, which is (0.5, 0.5) in viewport terms.
    for (const bool zoomed : {true, false}) {
        game.PressKey(Key::Z, 0.3);
        game.Wait(1);
        EXPECT_EQ(Rig().ZoomState(), zoomed);
        EXPECT_EQ(turret.IsEnabled(), !zoomed);
        EXPECT_NEAR(Rig().cam->fieldOfView, zoomed ? 24 : 54, 0.5f);
        EXPECT_LT(glm::distance(Vec2{Rig().cam->WorldToViewport(mark)}, Vec2{0.5f}), 0.015f);
    }
}

TEST_F(Driving, AnEnemyUnderTheCrosshairIsOutlinedAndPullsTheAimButNotThroughAWall) {
    IBattleTank& enemy = *BotTanks().front();
    auto& looks = enemy.TankObject().Require<BaseTankAnimation>();
    Place(enemy, {0, 45});
    game.Wait(1);
    AimAt({0, Deck + 1.2f, 45});
    game.Wait(0.5);
    EXPECT_TRUE(looks.OutlinedObject().IsEnabled());
    // The magnet takes hold only once the enemy's health bar shows, which can be a third of a second late, and its
    // grip grows over seconds. Held this long, it catches an enemy that slips out of the crosshair.
    game.Wait(1.5);

    // A step of 3 at a range of 45 is about 4 degrees; the view has to turn after the enemy by
    // itself, as no input is given.
    Place(enemy, {3, 45});
    game.Wait(3);
    EXPECT_TRUE(looks.Selected()) << "the aim has followed it";

    Block({0, Deck, 25}, {40, 20, 1});
    game.Wait(2);
    EXPECT_FALSE(looks.OutlinedObject().IsEnabled());
    game.WaitFor([&] { return !looks.IsVisible(); }, 1, "the wall to hide it");
    // Taken after the enemy is hidden, so that what is left of the earlier pull is not counted.
    // From here the view has to stay put although the enemy moves on.
    const float view = Rig().Self().Euler().y;
    Place(enemy, {6, 45});
    game.Wait(2);
    EXPECT_NEAR(DeltaAngle(view, Rig().Self().Euler().y), 0, 0.01f);
}

TEST_F(Driving, AStunHoldsTheTankAndABurnTicksOnceASecond) {
    const int enemyView = BotTanks().front()->TankViewId();
    const int hitPoints = OurTank().DamageHandler().HitPoints();
    // The later burn replaces the first: 3 ticks of 10 cost 30, where a single tick of the first
    // would cost 99. Stuns keep the longer time instead: at 1.9 seconds the 2 second one still
    // holds, though a half second one came after it.
    Chassis().AddDamageOverTime(9, 99, EffectTypes::TankBurn, enemyView);
    Chassis().AddDamageOverTime(3, 10, EffectTypes::TankBurn, enemyView);
    Chassis().AddBlockController(2, true, EffectTypes::StunShot);
    Chassis().AddBlockController(0.5f, true, EffectTypes::StunShot);
    Hold(Key::W);
    game.Wait(1.9);
    EXPECT_LT(Chassis().speed, 0.1f);
    game.Wait(3);
    EXPECT_GT(Chassis().speed, 20);
    EXPECT_EQ(OurTank().DamageHandler().HitPoints(), hitPoints - 30);
}

TEST_F(Driving, MalformedSpawnDataCallsAndRecordsAreDroppedWhole) {
    const TankSpawnData sound{.idTankUpgrade = TankUpgradeTable::StartTankUpgradeId,
                              .skills = {{SkillType::IncMovingSpeed, 5, 0.1f}, {SkillType::IncMovingSpeed, 5, 0.2f}},
                              .position = {30, Deck, 0},
                              .turretPose = Vec2{5, 90}};
    const TankRecord& record = *DBManager::tankTable().GetRecordById(sound.Upgrade().idTank);
    // The two equal skills add up, the flat parts to 10 and the shares to 0.3: a base speed of 40
    // becomes 40 * 1.3 + 10 = 62.
    EXPECT_EQ(Spawn(record, sound.Serialize()).Require<PathTankController>().MaxSpeed(),
              RoundToInt(sound.Upgrade().speed * 1.3f + 10));

    const std::pair<int, Net::Value> faults[] = {
        {0, 987654}, {1, "red"}, {3, Net::Pack(1, 2.f)}, {4, Vec3{1e30f}}, {6, std::vector{1.f}}};
    for (const auto& [index, value] : faults) {
        // Each round spoils one element of a fresh copy, so a refusal is down to that element
        // alone. The Ref goes empty when the tank has been destroyed.
        Net::Array data = sound.Serialize();
        data[index] = value;
        const Ref<Object> tank = Spawn(record, data);
        game.Wait(0.1);
        EXPECT_FALSE(tank) << index;
    }

    NetView& view = *Chassis().View();
    view.Rpc("AddBlockControllerRPC", Target::All, Net::Pack(5.f, true, 999));
    view.Rpc("AddDamageOverTimeRPC", Target::All, Net::Pack(5, -100, EffectTypes::TankBurn, 0));
    EXPECT_EQ(Chassis().BlockController() + Chassis().DamageOverTimeController(), 0);

    auto& sync = Us().Require<NetTankSync>();
    sync.TeleportActivate();
    Net::Array state;
    sync.WriteState(state);
    ASSERT_EQ(state.size(), 11u);
    EXPECT_EQ(state[8], Net::Value(true));
    state[0] = 77.f;
    // The short state goes first. It lacks only its last element and its x of 77 is readable, yet
    // nothing may be applied; after the whole one, x would be 77 already and the check would show
    // nothing.
    for (const bool whole : {false, true}) {
        const Net::Array sent(state.begin(), state.end() - (whole ? 0 : 1));
        StateReader reader(sent);
        sync.ReadState(reader);
        EXPECT_EQ(Us().Position().x == 77, whole);
    }
}

TEST(BotDriving, TravelFetchPickupsAndKillEachOther) {
    Driver game{{.returningPlayer = true}};
    Enter(game, Arena::Harbour);
    OurTank().DamageHandler().SetInvulnerabilty(0, 1e6f);
    float speedShares = 0, samples = 0;
    for (int second = 0; second < 100; ++second) {
        game.Wait(1);
        for (IBattleTank* tank : BotTanks()) {
            const auto& bot = tank->TankObject().Require<BotPathTankController>();
            ASSERT_LT(Tilt(bot.Self()), 50);
            // Bots in other states may be standing still on purpose and would pull the average
            // down.
            if (bot.SimpleTankAiState != BotPathTankController::SimpleTankAiStates::Moving) continue;
            speedShares += bot.speed / bot.MaxSpeed();
            ++samples;
        }
    }
    // With no bot moving at all this is 0 / 0, which is not a number, and the comparison fails.
    EXPECT_GT(speedShares / samples, 0.45f) << "they neither hang on the town's walls nor turn on the spot for ever";
    const auto count = [](auto what) {
        int sum = 0;
        for (const PlayerGameInfoPtr& info : Mode().playerGameInfos) sum += what(*info);
        return sum;
    };
    const auto gear = [](const PlayerGameInfo& info) {
        return static_cast<int>(std::ranges::count_if(info.gearBelt.values, [](float value) { return value > 0; }));
    };
    EXPECT_GE(count(gear), 3);
    // A newcomer's bots hit softly, so that their first kill may take a while longer.
    game.WaitFor([&] { return count([](const PlayerGameInfo& info) { return info.killCount; }) >= 1; }, 200,
                 "a bot to kill another");
}

TEST_F(Driving, OnlyATankWithAPathChangesDirection) {
    Chassis().ChangeDirection();
    game.Wait(1);
    EXPECT_FALSE(Chassis().InvertDirection());

    IBattleTank& tank = *BotTanks().front();
    auto& bot = tank.TankObject().Require<PathTankController>();
    const Object* ahead = bot.NextPathPoint();
    bot.ChangeDirection();
    // The second call comes too soon and is ignored; if it counted, the direction would be back to
    // normal. Even 4.2 seconds later a third one is still refused.
    bot.ChangeDirection();
    EXPECT_TRUE(bot.InvertDirection());
    EXPECT_EQ(bot.PrevPathPoint(), ahead);
    const float yaw = bot.Self().Euler().y;
    game.Wait(4.2);
    EXPECT_GT(std::abs(DeltaAngle(yaw, bot.Self().Euler().y)), 44);
    bot.ChangeDirection();
    EXPECT_TRUE(bot.InvertDirection()) << "it has only just turned";
}

}  // namespace
}  // namespace Quorval
