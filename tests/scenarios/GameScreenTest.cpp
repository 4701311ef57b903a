/*
 * Plays real battles through the test driver and checks what the battle screen shows for them.
 * Each test stages a situation by placing, aiming or damaging tanks, dropping pickups or posting
 * notifications, lets game time pass, and then reads the widgets back by their object paths. The
 * fixture's helpers look the screen and the player's tank up on each call, so a battle has to be
 * entered before they are used. Map checks turn screen points back into arena metres and compare
 * those with the tanks and the zone. The closing layout test measures how far the edge markers
 * reach and holds every control of the screen against that band.
 */
#include <cfloat>

#include "engine/canvas/Inspection.h"
#include "engine/core/Format.h"
#include "engine/input/Screen.h"
#include "engine/render/ModelRenderer.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/pickups/BasePickupSpawner.h"
#include "game/battle/zone/BattleZone.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/ui/battle/capture/PointIndicatorWidget.h"
#include "game/ui/battle/hud/controls/JoystickPositionController.h"
#include "game/ui/battle/hud/health/EnemyHealthWidget.h"
#include "game/ui/battle/hud/map/MiniMapIcon.h"
#include "tests/scenarios/BattleScreenTest.h"

namespace Quorval {
namespace {

/// How many metres of the arena the mini-map's picture shows across.
constexpr float PictureMetres = 640;

/// The point of the arena under a point of the screen, by way of the mini-map's picture.
Vec2 InArena(const Widget& picture, Vec3 onScreen) {
    // The local point is an offset from the picture's own origin, so dividing by the size gives a
    // fraction of the picture, whatever its place or scale on the screen. A point a quarter of the
    // width to the right comes out as 0.25 * 640 = 160 metres. The arena's origin has to lie at
    // the picture's origin for this to hold.
    return Vec2{picture.Self().PointToLocal(onScreen)} / picture.Size() * PictureMetres;
}

class GameScreenTest : public BattleScreenTest {
protected:
    // Counts the ring's points whose alpha is exactly 1, so a point that is still fading back in
    // does not count as lit yet.
    static std::ptrdiff_t LitRingPoints() {
        const auto points = Hud().Self().Find("SpreadRing")->GetAllBelow<Image>();
        return std::ranges::count_if(points, [](const Image* point) { return point->color.a == 1; });
    }

    // The aiming test gets an icon from here that is still inactive, so the search has to reach
    // inactive objects too. Returns null when no icon follows the target.
    static MiniMapIcon* IconOf(const Object& target) {
        for (MiniMapIcon* icon : Scenes::FindAll<MiniMapIcon>(true)) {
            if (icon->Target() == &target) return icon;
        }
        return nullptr;
    }

    // Spawns the pickup where our tank already stands, so it is collected without driving. The
    // gear type is left at its default when a tank is dropped.
    static void DropOnUs(PickupObjectTypes kind, ItemRarity rarity, GearTypes gear = GearTypes::Armor) {
        const Vec3 spot = Us().Position();
        App::Get<IGameService>().GetBasePickupSpawner()->SpawnObject(kind, spot, spot, Quat{}, rarity, false, gear);
    }

    // The id stays 1 throughout, which makes successive calls one finger. The step lets the screen
    // handle the event before the test reads anything.
    void Touch(TouchEvent::Phase phase, Vec2 position) {
        game.Post(TouchEvent{.id = 1, .phase = phase, .position = position});
        game.Step();
    }
};

TEST_F(GameScreenTest, TheJoystickFollowsItsFingerAndTheKeys) {
    Enter();
    auto& joystick = Part<JoystickPositionController>("Joystick");
    const auto input = [&] { return Vec2{joystick.horizontalInput, joystick.verticalInput}; };
    const Vec3 home = joystick.joystickCanvasGroup->Self().Position();
    const Vec2 grip{200, 150};
    constexpr float Travel = 44;

    // Pulls are in units of Travel, measured from where the finger landed: {0, 3} puts it 132
    // above the grip, and the input stops at 1. A pull of 0.3 straight down gives nothing, yet the
    // same 0.3 upwards counts beside 0.5 sideways, so the dead zone judges the whole pull and not
    // each axis.
    const std::pair<Vec2, Vec2> pullsAndInputs[] = {{{0, 3}, {0, 1}},
                                                    {{0, -0.6f}, {0, -0.6f}},
                                                    {{0, -0.3f}, {0, 0}},
                                                    {{0.05f, 0.15f}, {0, 0}},
                                                    {{-0.5f, 0.3f}, {-0.5f, 0.3f}}};
    Touch(TouchEvent::Phase::Began, grip);
    for (const auto& [pull, expected] : pullsAndInputs) {
        // Each position is worked out from the grip and not from the last one, so the rows do not
        // add up and can be reordered.
        Touch(TouchEvent::Phase::Moved, grip + pull * Travel);
        EXPECT_LT(glm::distance(input(), expected), 0.01f) << pull.x << ", " << pull.y;
    }

    // The finger is still down here. Switching the joystick off has to drop it for good, so
    // switching it on again neither brings the input back nor keeps the stick away from its home.
    Hud().SetJoystick(false);
    EXPECT_EQ(input(), Vec2{0});
    Hud().SetJoystick(true);
    game.Wait(1);
    EXPECT_EQ(input(), Vec2{0}) << "it let go of the finger";
    EXPECT_LT(glm::distance(joystick.joystickCanvasGroup->Self().Position(), home), 1);
    Touch(TouchEvent::Phase::Ended, grip);

    // Whether a finger steers is settled where it lands. This one starts beside the joystick and
    // then slides onto the very grip that worked above.
    Touch(TouchEvent::Phase::Began, {600, 150});
    Touch(TouchEvent::Phase::Moved, grip);
    EXPECT_EQ(input(), Vec2{0}) << "that finger landed outside";
    Touch(TouchEvent::Phase::Ended, grip);

    // Neither key is released, so both stay held for the rest of the test. Forward wins over back
    // at first, and once forward is disabled the held S comes through.
    game.Post(KeyEvent{Key::W, true});
    game.Post(KeyEvent{Key::S, true});
    game.Step();
    EXPECT_EQ(input(), Vec2(0, 1));
    joystick.disableForward = true;
    game.Step();
    EXPECT_EQ(input(), Vec2(0, -1));
}

TEST_F(GameScreenTest, AimingShowsTheEnemyAndAShotDimsTheRingAndShowsItsDamage) {
    Enter();
    IBattleTank& enemy = *Battle::BotTanks().front();
    // Refs and not plain pointers, because the end of the test waits for both to turn empty when
    // the destroyed tank takes its widget and icon along.
    const Ref<MiniMapIcon> icon = IconOf(enemy.TankObject());
    const Ref<Object> widget = dynamic_cast<EnemyHealthWidget&>(*enemy.DamageHandler().enemyHealthWidget).Self();
    const Group& body = widget->Find("Body")->Require<Group>();
    EXPECT_EQ(body.alpha, 0);
    EXPECT_FALSE(icon->Self().IsActive());

    PlaceNearUs(enemy, 20);
    AimAt(enemy.TankObject());
    EXPECT_EQ(body.alpha, 1);
    EXPECT_EQ(widget->Find("Name")->Require<Text>().Shown(), NameOf(enemy));
    EXPECT_EQ(Part<Image>("Crosshair").color, (Color{1, 0, 0, 0.8f}));
    EXPECT_EQ(icon->Self().Require<Group>().alpha, 1);
    // The offset between the two marks on the map. An enemy 20 metres ahead belongs 20 /
    // MetresPerUnit above the player's mark, with nothing sideways, whichever way the tank faces
    // in the arena.
    const Vec3 onMap = icon->Self().Position() - Part<Image>("MiniMap/Player").Self().Position();
    EXPECT_LT(glm::distance(onMap, Vec3{0, 20 / MiniMap::MetresPerUnit, 0}), 2) << "straight ahead is up";

    EXPECT_EQ(LitRingPoints(), 20);
    game.PressKey(Key::Space);
    game.Until("FlyDamage", 2);
    game.Wait(0.2);
    // Taken from the tank's own hit points, so the label is checked against whatever this shot
    // really did and not against a fixed damage.
    const int lost = enemy.DamageHandler().startHitPoints - enemy.DamageHandler().HitPoints();
    EXPECT_EQ(game.TextOf("FlyDamage"), Format("-{0}", lost));
    EXPECT_GT(Part<Group>("HitMarker").alpha, 0);
    EXPECT_LT(widget->Find("HealthBar/Fill")->Require<Image>().fillAmount, 1);
    // The shot has to dim more than half of the twenty points, and they have to come back within
    // ten seconds.
    EXPECT_LT(LitRingPoints(), 10);
    game.WaitFor([] { return LitRingPoints() == 20; }, 10, "the ring to refill");
    game.UntilGone("FlyDamage", 3);

    Battle::Kill(enemy);
    game.WaitFor([&] { return !widget && !icon; }, 5, "the widget and the icon to go with their tank");
}

TEST_F(GameScreenTest, AHitTintsTheScreenAndPointsToWhoeverDealtIt) {
    Enter();
    IBattleTank& enemy = *Battle::BotTanks().front();
    // Eight metres behind us and thirty to the right, so the arc has to appear well to the right
    // of the screen's middle.
    PlaceNearUs(enemy, -8, 30);
    Hit(enemy, Battle::OurTank(), 300);
    // Two stuns of 2 and 3 seconds. After the 0.6 seconds below, the longer has 2.4 left and reads
    // 3, while the shorter would have 1.4 left and read 2, so the text shows which of them the
    // single icon follows.
    Us().Require<PathTankController>().AddBlockController(2, false, EffectTypes{});
    Us().Require<PathTankController>().AddBlockController(3, false, EffectTypes{});
    game.Wait(0.6);
    EXPECT_EQ(Part<Image>("DamageTint").color.a, 1);
    EXPECT_GT(game.Until("Crosshair/Arc").Position().x, Screen::Size().x / 2 + 150) << "to the right";
    EXPECT_EQ(game.TextOf("HealthPoints"), "700/1000");
    EXPECT_EQ(Hud().Self().Find("PlayerHealth/States")->ChildCount(), 1) << "a second stun restarts the icon";
    EXPECT_EQ(game.TextOf("PlayerHealth/States"), "3");

    // With the 0.6 seconds before, 3.6 have passed: longer than the stun of 3, so its icon has to
    // be gone along with the tint and the arc.
    game.Wait(3);
    EXPECT_EQ(Part<Image>("DamageTint").color.a, 0);
    EXPECT_FALSE(game.Find("Crosshair/Arc"));
    EXPECT_FALSE(game.Find("StateIcon"));

    // Names the zone's own object as the one who dealt the damage. The tint still has to show, but
    // there is no direction for an arc to point in.
    App::Notify(NotificationType::DamageTarget, App::Get<IGameService>().GetBattleZone()->Self(), Us(), 10);
    game.Wait(0.3);
    EXPECT_GT(Part<Image>("DamageTint").color.a, 0);
    EXPECT_FALSE(game.Find("Crosshair/Arc")) << "the zone is all around";

    Battle::Kill(Battle::OurTank());
    EXPECT_EQ(game.TextOf("HealthPoints"), "0/1000");
}

TEST_F(GameScreenTest, QuickKillsMakeASeriesAndFillTheFeed) {
    Enter();
    const std::vector<IBattleTank*> bots = Battle::BotTanks();
    // A name with markup in it has to come out in the feed letter for letter, not as bold text.
    Battle::Mode().GetGameInfoById(bots[1]->PlayerGameInfoId())->name = "<b>Bold</b>";
    // The newest kill stands on top: bots[1] is destroyed second and listed first.
    const std::vector<std::string> feed{"Tester > <b>Bold</b>", "Tester > " + NameOf(*bots[0])};
    game.Wait(3);

    Hit(Battle::OurTank(), *bots[0]);
    game.Wait(1);
    EXPECT_FALSE(game.Find("KillSeries"));
    Hit(Battle::OurTank(), *bots[1]);
    // The feed is compared as a whole below, so this message must not add a line to the two real
    // kills.
    App::Notify(NotificationType::KillMessage, 1, 999);
    game.Wait(0.6);
    EXPECT_EQ(KillFeed(), feed);
    EXPECT_EQ(game.TextOf("KillSeries"), "DOUBLE KILL");
    EXPECT_TRUE(game.Find("Skull"));
    EXPECT_EQ(game.TextOf("Kills"), "2");
    // Fifteen tanks start the battle, ours among them, and two are gone.
    EXPECT_EQ(game.TextOf("Alive"), "13");

    // Once the delay has run out the series is over. The next kill starts a new one, and a single
    // kill shows no series label, just as the first did not.
    game.Wait(GameSettings::Instance().killSeriesDelay);
    EXPECT_TRUE(KillFeed().empty());
    Hit(Battle::OurTank(), *bots[2]);
    game.Wait(0.6);
    EXPECT_FALSE(game.Find("KillSeries"));
}

TEST_F(GameScreenTest, NewsIsShownOneLineAfterAnother) {
    Enter();
    // Both messages are sent at once, so the second has to wait its turn and not replace the
    // first.
    App::Notify(NotificationType::UniversalNotification, "First");
    App::Notify(NotificationType::UniversalNotification, "Second", Color{1, 0, 0, 1});
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Notification"), "First");
    // The same label is watched through both messages. Get returns the raw text with its colour
    // tag, and {1, 0, 0, 1} is written there as #FF0000.
    const Text& line = Part<Text>("Notification/Message");
    game.WaitFor([&] { return line.Get() == "<color=#FF0000>Second</color>"; }, 5, "the second line");
    game.Wait(0.5);
    game.UntilGone("Notification", 5);
}

TEST_F(GameScreenTest, AnAbilityButtonShowsItsReloadAndItsEffect) {
    Enter();
    EXPECT_FALSE(game.Find("Ability3")) << "the first tank has two";
    Battle::Hurt(Battle::OurTank(), 500);
    game.Tap("Ability2");
    game.Wait(0.5);
    EXPECT_GT(Part<Image>("Ability2/Reload").fillAmount, 0.8f);
    EXPECT_GT(std::stoi(game.TextOf("Ability2/Seconds")), 5);
    EXPECT_FALSE(game.Find("Ability1/Reload"));

    // The ability is reloading, so the key must not start it again: there is still one active
    // effect and not two.
    game.PressKey(Key::Digit2);
    EXPECT_EQ(Hud().Self().Find("ActiveAbilities")->ChildCount(), 1);
    game.UntilGone("AbilityTimer");
}

TEST_F(GameScreenTest, GearFillsItsSlot) {
    Enter();
    // The expected texts come from the same settings as the game's values, so changing the balance
    // does not break this test.
    const auto valueOf = [](ItemRarity rarity, GearTypes type) {
        return GameSettings::Instance().battleRoyaleSettings.GetGearSetting(rarity, type)->value;
    };
    DropOnUs(PickupObjectTypes::Gear, ItemRarity::Rare, GearTypes::FirePower);
    DropOnUs(PickupObjectTypes::Gear, ItemRarity::Epic, GearTypes::Armor);
    game.Until("FirePowerGear/Rare", 5);
    game.Until("ArmorGear/Epic", 5);
    game.Wait(0.5);

    const float armor = valueOf(ItemRarity::Epic, GearTypes::Armor);
    // Fire power is stored as a factor and shown as a gain: a value of 1.2 would read +20%. Armour
    // is stored as plain points and needs no such step.
    const float percent = valueOf(ItemRarity::Rare, GearTypes::FirePower) * 100 - 100;
    EXPECT_EQ(game.TextOf("FirePowerGear"), Format("Damage +{0:0}%", percent));
    EXPECT_EQ(game.TextOf("ArmorGear"), Format("Armour +{0:0}", armor));
    EXPECT_EQ(game.TextOf("ArmorPoints"), Format("{0:0}/{0:0}", armor));
    EXPECT_FALSE(game.Find("SpeedGear/Icon"));
}

TEST_F(GameScreenTest, ATankPickupIsComparedWithOursAndCanBeTakenOnceOwned) {
    Enter();
    // Measured before any offer is shown, so that the feed can be checked to return to exactly
    // this place afterwards.
    const auto feedsRightEdge = [] { return Widget::Of(*Hud().Self().Find("KillFeed")).ScreenRect().max.x; };
    const float rightEdge = feedsRightEdge();
    const TankUpgradeRecord& monolith = *DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(40);
    App::Notify(NotificationType::PickupTankInfoWidget, ShowPickupTankInfoNotificationParams{true, monolith.idTank});
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("TankOffer/TankName"), "Monolith");
    EXPECT_EQ(game.TextOf("HitPoints/Value"), std::to_string(monolith.hitPoints));
    // The arrow checked next depends on this. Should the tables change so that this tank is no
    // longer the stronger one, the test stops here and not at a puzzling arrow.
    ASSERT_GT(monolith.hitPoints, Battle::OurTank().DamageHandler().startHitPoints);
    EXPECT_TRUE(game.Find("HitPoints/Up") && !game.Find("HitPoints/Down"));
    EXPECT_TRUE(game.Find("NotOwned") && !game.Find("TakeTank"));

    // A kill listed meanwhile stands beside the offer, not behind it, and goes back once the offer has gone.
    const auto overlap = [&] {
        // Both objects are dereferenced, so a kill line and an offer have to be on the screen when
        // this runs. Rectangles that merely touch do not count as overlapping, since the shared
        // part must have both width and height.
        const Rect both = Widget::Of(*game.Find("KillLine"))
                              .ScreenRect()
                              .Intersection(Widget::Of(*game.Find("TankOffer")).ScreenRect());
        return both.max.x > both.min.x && both.max.y > both.min.y;
    };
    IBattleTank& victim = *Battle::BotTanks().front();
    const std::string line = "Tester > " + NameOf(victim);
    Hit(Battle::OurTank(), victim);
    game.Wait(0.5);
    // Stops the test when the kill line is missing, because the overlap check below needs it to
    // exist.
    ASSERT_EQ(KillFeed(), std::vector{line});
    EXPECT_FALSE(overlap());
    // Default parameters take the offer away again.
    App::Notify(NotificationType::PickupTankInfoWidget, ShowPickupTankInfoNotificationParams{});
    game.Step();
    EXPECT_EQ(feedsRightEdge(), rightEdge);

    // The drop below names a rarity and not a tank, so the upgrade item of every tank on the list
    // is added. Whichever one is offered, the player then owns it.
    for (const TankRecord* tank : DBManager::tankTable().GetArsenalTankList(false, ItemRarity::Rare, true)) {
        const int item = DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(tank->id)->idItem;
        UserDBManager::userInventory().AddItem(item, 1, IncomeItemReasons{});
    }
    DropOnUs(PickupObjectTypes::Tank, ItemRarity::Rare);
    game.Until("TakeTank", 5);
    game.Wait(0.5);
    // Read before the key is pressed, because taking the tank removes the offer that shows it.
    const std::string offeredHitPoints = game.TextOf("HitPoints/Value");
    game.PressKey(Key::E);
    EXPECT_FALSE(game.Find("TankOffer"));
    // Compares just the part after the slash, so the hit points the new tank has at that moment do
    // not matter.
    game.WaitFor([&] { return game.TextOf("HealthPoints").ends_with("/" + offeredHitPoints); }, 5, "the new tank");
    game.Wait(1);
    EXPECT_TRUE(game.Find("Ability1"));
}

TEST_F(GameScreenTest, AtTheArenasEdgeTheMapStillShowsOnlyGroundAndThePlayerWhereHeIs) {
    Enter();
    const Widget& window = Part<Widget>("MiniMap/Window");
    const auto OnTheMapsPicture = [](Vec3 onScreen) { return InArena(Part<Widget>("MiniMap/Arena"), onScreen); };
    // Half the window's width, turned from canvas units into metres of the arena.
    const float windowRadius = window.Size().x / 2 * MiniMap::MetresPerUnit;
    // The middle, a far side, a diagonal and the other side with a small offset, so that each axis
    // is pushed to its limit alone and both together.
    for (const Vec2& at : {Vec2{0, 0}, Vec2{0, 216}, Vec2{-150, -150}, Vec2{214, 20}}) {
        Battle::Place(Battle::OurTank(), at);
        game.Step();
        const Vec2 middle = OnTheMapsPicture(window.Self().Position());
        // The picture reaches 320 metres from its middle along each axis. With a window radius of
        // 100, the window's middle could go no further than 220, however near the edge the tank
        // stands.
        EXPECT_LE(std::max(std::abs(middle.x), std::abs(middle.y)) + windowRadius, PictureMetres / 2 + 0.5f)
            << "the window reaches past the picture at " << at.x << ' ' << at.y;
        // Of the four places just {0, 0} passes this. At the others the window may lag behind the
        // player, while his mark still has to be right.
        if (glm::length(at) < 100) {
            EXPECT_LT(glm::distance(middle, at), 1) << "away from the edge it keeps to the player";
        }
        EXPECT_LT(glm::distance(OnTheMapsPicture(Part<Image>("MiniMap/Player").Self().Position()), at), 1)
            << "the player's mark at " << at.x << ' ' << at.y;
    }
}

/// At its full size the ring stands just beyond the arena's fence, where it looked like the arena's own edge.
TEST_F(GameScreenTest, TheZonesWallShowsOnlyInsideTheFenceAndAWarningWhileTheTankIsOutside) {
    Enter();
    BattleZone& zone = *App::Get<IGameService>().GetBattleZone();
    // Counts the wall's pieces whose renderer is switched on. At full size that has to be none of
    // them.
    const auto drawn = [&] {
        const auto pieces = zone.ZoneContainer->GetAllBelow<ModelRenderer>();
        return std::ranges::count_if(pieces, [](const ModelRenderer* piece) { return piece->IsEnabled(); });
    };
    game.Step();
    EXPECT_EQ(drawn(), 0);
    EXPECT_FALSE(game.Find("OutsideZone"));

    // Shrinks the ring by hand to 0.7 of its size, which brings the wall inside the fence without
    // waiting for the zone to move.
    zone.Pivot->SetLocalScale(Vec3{0.7f});
    game.Step();
    EXPECT_EQ(drawn(), 72);
    const Vec3 centre = zone.PivotPosition();

    // Its tint is seen from inside only: from outside, the zone behind the wall must look clear.
    const ModelRenderer& piece = *zone.ZoneContainer->GetAllBelow<ModelRenderer>().front();
    int tinted = 0;
    for (const Surface& surface : piece.model->Surfaces(0)) {
        // A two-sided surface is seen from both sides, so the direction of its faces says nothing.
        if (surface.material.twoSided) continue;
        const Mesh& mesh = *surface.mesh;
        // Walks the triangles, three indices at a time, and counts them as it goes. Written as i +
        // 2 < size, the condition also holds up for an empty index list, where size - 2 would wrap
        // round.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3, ++tinted) {
            const auto at = [&](std::size_t k) {
                return piece.Self().PointToWorld(mesh.vertices[mesh.indices[i + k]].position);
            };
            // The cross product of two edges points out of the triangle's front. Height is dropped
            // from both vectors, and a positive dot product then means that the front looks
            // towards the zone's centre.
            const Vec3 front = glm::cross(at(1) - at(0), at(2) - at(0));
            EXPECT_GT(glm::dot(Flat(front), Flat(centre - at(0))), 0) << "a tinted face turned away from the centre";
        }
    }
    // Without this, a wall with no tinted faces at all would pass the loop above unchecked.
    EXPECT_GT(tinted, 0);
    // Leaves the zone on the side of the arena's middle, so the tank is not pushed out past the
    // fence. A centre within a metre of the middle gives no usable direction, so forward is taken.
    const Vec3 away = glm::length(Flat(centre)) > 1 ? -Normalized(Flat(centre)) : Axis::Forward;
    const Vec3 outside = centre + away * (zone.Radius() + 10);
    Battle::Place(Battle::OurTank(), {outside.x, outside.z});
    game.Step();
    EXPECT_EQ(game.TextOf("OutsideZone"), "Outside the zone: losing health");
    Battle::Place(Battle::OurTank(), {centre.x, centre.z});
    game.Step();
    EXPECT_FALSE(game.Find("OutsideZone"));
}

TEST_F(GameScreenTest, TheMapsCirclesLieWhereTheZoneDoes) {
    Enter();
    const BattleZone& zone = *App::Get<IGameService>().GetBattleZone();
    // The circles are compared while the zone is moving, so that the current one and the next one
    // differ.
    game.WaitFor([&] { return !zone.IsWait(); }, 90, "the zone to move");
    game.Wait(5);
    EXPECT_EQ(game.TextOf("ZoneTimer/State"), "Zone is shrinking");

    // Takes a point of one of the map's lines back to the arena, by way of the arena's picture.
    const auto metresFrom = [](Vec3 centre, const char* line, std::size_t point) {
        const Polyline& drawn = Part<Polyline>(line);
        return glm::distance(
            InArena(Part<Widget>("MiniMap/Arena"), drawn.Self().PointToWorld({drawn.points.at(point), 0})),
            Vec2{centre.x, centre.z});
    };
    // One point could lie at the right distance by chance. Three spread along the line fit the
    // radius together only when the drawn circle has the right centre as well.
    for (const std::size_t point : {0u, 20u, 45u}) {
        EXPECT_NEAR(metresFrom(zone.PivotPosition(), "ZoneIcon/Edge", point), zone.Radius(), 0.5);
        EXPECT_NEAR(metresFrom(zone.NextPivotPosition(), "NextCircle", point), zone.NextRadius(), 0.5);
    }

    const Vec3 next = zone.NextPivotPosition();
    // Fifteen metres outside the next circle, on the side of the arena's middle. The line that
    // shows the way in then has to run from that circle's edge, its point 0, to the tank, its
    // point 1.
    const Vec3 outside = next - Normalized(Flat(next)) * (zone.NextRadius() + 15);
    Battle::Place(Battle::OurTank(), {outside.x, outside.z});
    game.Step();
    EXPECT_NEAR(metresFrom(next, "WayIn", 0), zone.NextRadius(), 0.5);
    EXPECT_NEAR(metresFrom(Us().Position(), "WayIn", 1), 0, 0.5);
    Battle::Place(Battle::OurTank(), {next.x, next.z});
    game.Step();
    EXPECT_TRUE(Part<Polyline>("WayIn").points.empty());
}

TEST_F(GameScreenTest, TheWarmUpCountsDownUntilItEndsEarlyAndTheBattleGetsItsBanner) {
    // The player's level is changed in the lobby, before the battle starts, so this test goes
    // through the start itself and does not use Enter.
    Battle::WaitForLobby(game);
    // A newcomer's room has no warm-up.
    UserDBManager::user().Current().playerLevel = GameSettings::Instance().playingOnlyWithBotOnPlayerRank + 1;
    Battle::Start(game);
    game.Until("GameScreen/Waiting", 60);
    const std::string first = game.TextOf("GameScreen/Waiting");
    game.Wait(2);
    EXPECT_TRUE(first.starts_with("Waiting for players 0:")) << first;
    // Compares the texts letter by letter, which follows the time as long as the seconds have two
    // digits: "0:28" sorts before "0:30".
    EXPECT_LT(game.TextOf("GameScreen/Waiting"), first);
    EXPECT_FALSE(game.Find("Alive"));

    // Moves the battle on to the next phase by hand, so the test need not sit through the rest of
    // the countdown.
    App::Get<IGameService>().GetGameController()->SetGamePhase(GamePhase::TeamChosing);
    game.Wait(1);
    EXPECT_FALSE(Part<Group>("Waiting").Self().IsActive());

    game.Until("BattleBanner", 30);
    game.UntilGone("BattleBanner", 5);
    Battle::WaitForTanks(game, Battle::Bots::Idle);
    game.Step();
    EXPECT_EQ(game.TextOf("Alive"), "15");
    // One for each tank but our own, out of the fifteen.
    EXPECT_EQ(Scenes::FindAll<EnemyHealthWidget>().size(), 14u);
}

TEST_F(GameScreenTest, AMarkerPointsToATankOnlyWhileThatIsOutOfView) {
    Enter();
    IBattleTank& enemy = *Battle::BotTanks().front();
    // Sixteen metres straight to the right, outside the camera's view, so the pointer is held at
    // the right margin, 95% of the way across.
    PlaceNearUs(enemy, 0, 16);
    Hud().CreateEnemyMarkerWidget(enemy.TankObject());
    game.Wait(2);
    const Ref<Group> pointer = Part<Group>("EnemyMarker/Pointer");
    EXPECT_EQ(pointer->alpha, 1);
    EXPECT_NEAR(pointer->Self().Position().x, Screen::Size().x * 0.95f, 0.1f);

    // Behind, its mirror image in front of the camera lies below the screen: it is kept at the bottom margin, where
    // that image is across, and not pinned to a corner as a capture point's marker would be. It points down the screen.
    PlaceNearUs(enemy, -20);
    game.Wait(1);
    EXPECT_EQ(pointer->alpha, 1);
    // As a fraction of the screen, so 0.05 is the bottom margin at whatever size the screen has.
    const Vec2 at = Vec2{pointer->Self().Position()} / Screen::Size();
    EXPECT_NEAR(at.y, 0.05f, 1e-3f);
    EXPECT_TRUE(at.x > 0.1f && at.x < 0.9f) << at.x;
    // Angles either side of straight down come out with opposite signs, 175 and 185 as 175 and
    // -175. Taking the absolute value puts both near 180.
    EXPECT_NEAR(std::abs(DeltaAngle(0, pointer->Self().LocalEuler().z)), 180, 15);

    PlaceNearUs(enemy, 20);
    game.Wait(1.5);
    EXPECT_EQ(pointer->alpha, 0);
    Battle::Kill(enemy);
    game.WaitFor([&] { return !pointer; }, 5, "the marker to go");
}

TEST_F(GameScreenTest, LosingTheLastTankTakesTheControlsAwayAndLeavesTheWayOut) {
    struct Case {
        Battle::Arena arena;
        bool hasAllies;
    };
    // Both battles run in one game, so each round has to leave and reach the lobby before the next
    // can enter. The second arena has allies to watch, and the first has none.
    for (const auto [arena, hasAllies] : {Case{Battle::Arena::Canyon, false}, Case{Battle::Arena::Harbour, true}}) {
        SCOPED_TRACE(static_cast<int>(arena));
        Enter(arena);
        Battle::Kill(Battle::OurTank());
        game.Wait(0.5);
        for (const char* hidden : {"Joystick", "FireButton", "ZoomButton", "Ability1", "AimHint", "Crosshair"}) {
            EXPECT_FALSE(game.Find(hidden)) << hidden;
        }
        EXPECT_EQ(Brask_MainCamera::Find()->TrackerMode(), Brask_MainCamera::TrackerModes::Spectator);
        EXPECT_EQ(game.Find("NextAlly") != nullptr, hasAllies);
        EXPECT_EQ(game.Find("PrevAlly") != nullptr, hasAllies);
        if (hasAllies) game.Tap("NextAlly");
        game.Tap("LeaveButton");
        Battle::WaitForLobby(game);
        EXPECT_FALSE(game.Find("GameScreen"));
    }
}

TEST_F(GameScreenTest, OutOfLivesThePlayerWatchesTheAlliesUntilTheResult) {
    Enter(Battle::Arena::Harbour);
    // How far the camera is from the closest bot on our side. With no ally left it returns
    // FLT_MAX, so the wait for a small distance cannot succeed for want of allies.
    const auto nearestAlly = [] {
        const Vec3 camera = Brask_MainCamera::Find()->Self().Position();
        const IBattleTank* nearest = nullptr;
        for (const IBattleTank* tank : Battle::BotTanks()) {
            if (Sides::Of(tank->Team()) != Sides::Ours()) continue;
            if (!nearest || glm::distance(tank->TankObject().Position(), camera) <
                                glm::distance(nearest->TankObject().Position(), camera))
                nearest = tank;
        }
        return nearest ? glm::distance(nearest->TankObject().Position(), camera) : FLT_MAX;
    };
    // Allies go 120 metres away from our tank. The camera therefore starts far from all of them,
    // and coming within 20 metres proves that it has moved over to one.
    for (IBattleTank* bot : Battle::BotTanks()) {
        if (Sides::Of(bot->Team()) == Sides::Ours()) Battle::Place(*bot, {0, 60});
    }
    Battle::Place(Battle::OurTank(), {0, -60});
    game.Wait(0.5);
    ASSERT_GT(nearestAlly(), 60);

    Battle::Kill(Battle::OurTank());
    game.Until("NextAlly", 1);
    EXPECT_FALSE(game.Find("FireButton"));
    EXPECT_EQ(Brask_MainCamera::Find()->TrackerMode(), Brask_MainCamera::TrackerModes::Spectator);
    game.WaitFor([&] { return nearestAlly() < 20; }, 1.8, "the camera to reach an ally");
    game.Until("ResultScreen");
}

/// How far the drawn parts of a marker reach from the point where it is placed, whichever way its arrow turns.
struct Reach {
    // Distances from the placing point, all positive. They start at zero and only grow, so one
    // Reach can gather several markers, texts and languages.
    float left = 0, right = 0, down = 0, up = 0;

    void Widen(Object& marker, Object& turning) {
        const Vec2 at{marker.Position()};
        const Vec3 turned = turning.LocalEuler();
        // A part's upright rectangle changes as it turns, so it is measured at 72 angles, five
        // degrees apart. With the marker at x 100, a part from 90 to 130 gives 10 to the left and
        // 30 to the right.
        for (int degrees = 0; degrees < 360; degrees += 5) {
            turning.SetLocalEuler({0, 0, degrees});
            ForEachDrawn(marker, [&](const Object& part) {
                const Rect rect = Widget::Of(const_cast<Object&>(part)).ScreenRect();
                left = std::max(left, at.x - rect.min.x);
                right = std::max(right, rect.max.x - at.x);
                down = std::max(down, at.y - rect.min.y);
                up = std::max(up, rect.max.y - at.y);
            });
        }
        // Puts the arrow back as it was, since this is the live widget of a running battle.
        turning.SetLocalEuler(turned);
    }

    // Takes in images and non-empty texts without asking whether they are showing or transparent,
    // because a part that is hidden now may show later. Unlike the walk over the controls, it has
    // to err on the large side.
    static void ForEachDrawn(const Object& object, const std::function<void(const Object&)>& each) {
        const Text* text = object.Get<Text>();
        if (object.Get<Widget>() && (object.Get<Image>() || (text && !text->Shown().empty()))) each(object);
        for (const Object* child : object.Children()) ForEachDrawn(*child, each);
    }
};

/// Where a marker kept to the ring a twentieth inside the screen's edges may lie: four strips, one along each edge.
std::vector<Rect> MarkerBand(const Reach& reach) {
    const Vec2 size = Screen::Size();
    const Vec2 low = size * 0.05f;
    const Vec2 high = size * 0.95f;
    // The markers' placing points run along the margins, and each strip is such a line widened by
    // the reach. At a width of 1280 the left margin is at 64, so a reach of 20 left and 30 right
    // gives a strip from 44 to 94.
    const Vec2 below{reach.left, reach.down};
    const Vec2 above{reach.right, reach.up};
    return {
        {Vec2{low.x, low.y} - below, Vec2{low.x, high.y} + above},
        {Vec2{high.x, low.y} - below, Vec2{high.x, high.y} + above},
        {Vec2{low.x, low.y} - below, Vec2{high.x, low.y} + above},
        {Vec2{low.x, high.y} - below, Vec2{high.x, high.y} + above},
    };
}

/// What the player reads or presses below the game screen: every drawn part that is showing, apart from the sights,
/// the widgets that follow tanks and the markers themselves.
void ForEachControlPart(const Object& object, const std::function<void(const Object&, Rect)>& each) {
    // Returning here leaves out the named object with everything below it.
    for (const std::string_view skipped : {"Feedback", "DecoratorsLayer", "Indicators"}) {
        if (object.Name() == skipped) return;
    }
    const Image* image = object.Get<Image>();
    const Text* text = object.Get<Text>();
    const bool drawn = (image && image->color.a > 0) || (text && !text->Shown().empty());
    // The rectangle is dereferenced, so the check that the part is showing has to come first.
    if (drawn && Inspection::IsShowing(object)) each(object, *Inspection::VisibleRect(object));
    for (const Object* child : object.Children()) ForEachControlPart(*child, each);
}

/// A marker that is kept inside the screen's edges, or pinned to them when what it marks is behind, lies somewhere on
/// a ring a twentieth inside them. No control of the battle screen may lie under it: each is inside that ring, clear
/// of it by as far as a marker reaches, or outside it altogether. This lays out the real screen in the states that
/// show the most, on screens of every shape that it is drawn on.
TEST(BattleScreenLayout, NoControlLiesWhereAMarkerAtTheEdgesCanBe) {
    for (const glm::ivec2& window :
         {glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        // The window's size is fixed when the game starts, so each shape gets a game of its own.
        // The same seed is used for all of them.
        Driver game{{.runtime = {.size = window, .seed = 1}, .returningPlayer = true}};
        for (const Battle::Arena arena : {Battle::Arena::Canyon, Battle::Arena::Harbour}) {
            SCOPED_TRACE(static_cast<int>(arena));
            Battle::Enter(game, arena, Battle::Bots::Idle);
            game.Wait(1);
            GameScreen& hud = *Ref(Scenes::Find<GameScreen>());
            IBattleTank& us = Battle::OurTank();
            std::vector<IBattleTank*> bots = Battle::BotTanks();

            Reach reach;
            // Made just to be measured. The step after it lets the new widget be laid out before
            // its rectangles are read.
            hud.CreateEnemyMarkerWidget(bots.front()->TankObject());
            game.Step();
            Object& marker = *Ref<Object>(hud.Self().Find("EnemyMarker"));
            reach.Widen(marker, *marker.Find("Pointer"));
            const bool hasPoints = arena == Battle::Arena::Harbour;
            if (hasPoints) {
                // With either arrow, and either line of what goes on at the point in every language.
                ILocaleService& locale = App::Get<ILocaleService>();
                // Kept so that the game gets its language back after the loop, and the controls
                // are then checked in the language the player has.
                const std::string spoken = locale.CurrentLanguage();
                for (const Language& language : locale.AvailableLanguages()) {
                    locale.SetLanguage(language.name);
                    game.Step();
                    for (const char* action : {"ids_contested", "ids_capturing"}) {
                        for (PointIndicatorWidget* indicator : Scenes::FindAll<PointIndicatorWidget>()) {
                            Object& self = indicator->Self();
                            // Texts differ in length between languages, and the longest decides
                            // the reach. Arrange below lays the widget out on the spot, so the
                            // rectangles belong to the text just set, with no game step in
                            // between.
                            self.Find("Action")->Require<Text>().Set(locale.GetString(action));
                            for (const char* arrow : {"Arrow", "ArrowDown"}) self.Find(arrow)->SetActive(true);
                            Widget::Of(self).Arrange();
                            reach.Widen(self, *self.Find("Arrow"));
                        }
                    }
                }
                locale.SetLanguage(spoken);
                game.Step();
            }
            // A measurement that found nothing would leave the strips almost without width, and
            // the checks below would then pass too easily.
            EXPECT_GT(reach.up, 18) << "at least half the pointer";
            SCOPED_TRACE(fmt::format("reach {} {} {} {}", reach.left, reach.right, reach.down, reach.up));

            // A full kill feed and, where there are points, the middle one being taken.
            for (int kill = 0; kill < 4; ++kill) {
                // Damage far beyond what a tank can take, dealt in our tank's name, so each blow
                // is a kill of ours and puts a line in the feed.
                bots.at(static_cast<std::size_t>(kill))
                    ->DamageHandler()
                    .Damage({.damage = 100'000, .sourceNetViewId = us.TankViewId()});
            }
            if (hasPoints) {
                Battle::Place(us, {0, -7});
            } else {
                // Outside a zone closed in, under its warning.
                BattleZone& zone = *App::Get<IGameService>().GetBattleZone();
                zone.Pivot->SetLocalScale(Vec3{0.5f});
                const Vec3 outside = zone.PivotPosition() + Axis::Right * (zone.Radius() + 10);
                Battle::Place(us, {outside.x, outside.z});
            }
            game.Wait(1);
            // Confirms that the intended state is really on the screen, since a missing panel
            // could not be found lying under a marker.
            EXPECT_EQ(game.Find("CurrentPoint") != nullptr, hasPoints);
            EXPECT_EQ(game.Find("OutsideZone") != nullptr, !hasPoints);
            // Called once for each state. The walk reads the live screen, so the caller has to let
            // the panels settle before calling it.
            const auto check = [&](std::string_view state) {
                SCOPED_TRACE(state);
                int parts = 0;
                const std::vector<Rect> band = MarkerBand(reach);
                ForEachControlPart(hud.Self(), [&](const Object& part, Rect rect) {
                    ++parts;
                    for (const Rect& strip : band) {
                        const Rect both = strip.Intersection(rect);
                        // A control may touch a strip. It fails when the shared part has both
                        // width and height.
                        EXPECT_FALSE(both.max.x > both.min.x && both.max.y > both.min.y)
                            << part.Name() << " [" << rect.min.x << " " << rect.min.y << " " << rect.max.x << " "
                            << rect.max.y << "]";
                    }
                });
                // Guards against a walk that found hardly any controls and so had nothing to
                // compare.
                EXPECT_GT(parts, 30);
            };
            check("fighting");

            const int offered = DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(40)->idTank;
            App::Notify(NotificationType::PickupTankInfoWidget, ShowPickupTankInfoNotificationParams{true, offered});
            game.Wait(0.5);
            check("offered a tank");
            // The offer is taken away before the tank is destroyed, so the last state shows the
            // spectator's controls without it.
            App::Notify(NotificationType::PickupTankInfoWidget, ShowPickupTankInfoNotificationParams{});

            Battle::Kill(us);
            game.Wait(1);
            check("watching");
            // Back to the lobby, where the next arena's battle is entered from.
            game.Tap("LeaveButton");
            Battle::WaitForLobby(game);
        }
    }
}

}  // namespace
}  // namespace Quorval
