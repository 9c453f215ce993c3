// The car, the cannon, the aircraft and the destructible target through real navigation and physics; a dead enemy
// of every kind stays dead; a controller disabled before its wiring is no error.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnemyScene.h"
#include "engine/animation/Rigging.h"
#include "game/combat/units/AirEnemyController.h"
#include "game/combat/units/CannonController.h"
#include "game/combat/units/CarController.h"
#include "game/combat/units/DestructibleEnemyController.h"
#include "game/combat/units/EnemyController.h"
#include "support/LogCapture.h"

namespace {

using enemy_scene::CountingController;
using enemy_scene::RecordingWeapon;
using engine::Vector3;

// Adds builders for cars and their riders to the shared enemy scene. Callers wire a unit
// completely, partners and colliders included, before they call Show on it, and only then activate
// it.
class Vehicles : public enemy_scene::EnemyScene {
protected:
    // Borrowed pointers to the parts of one car that the tests watch. The struct is passed by
    // value and owns nothing.
    struct Car {
        game::Enemy* unit;
        game::CarController* controller;
        engine::NavMeshAgent* agent;
        RecordingWeapon* gun;
        engine::Transform* turret;
        engine::SceneObject* dust;
        engine::Component* rig;
    };
    // Builds the turret and its gun for an unarmed car too, so a test can prove that the gun stays
    // silent. The car comes back wired but not yet shown: partners are to be added first, then
    // Show called.
    Car MakeCar(bool armed) {
        game::Enemy& unit = Body("Car", {0, 0, 0});
        auto& agent = Agent(unit, 6);
        agent.SetRadius(1);
        engine::SceneObject& turret = t.Make("Turret", &unit.GetTransform());
        turret.GetTransform().SetLocalPosition({0, 1.55f, -1});
        RecordingWeapon& gun = Gun(turret.GetTransform(), 1, 1);
        engine::SceneObject& dust = t.Make("Dust", &unit.GetTransform());
        // Off from the start, so finding it active later proves that the car raised it.
        dust.SetActive(false);
        // The gun's rig: switched on when the car starts shooting.
        auto& rig = t.Make("Rig", &unit.GetTransform()).AddComponent<engine::RigSwitch>();
        rig.SetEnabled(false);
        auto& car = Controller<game::CarController>(unit);
        // The car starts at the origin and this is where it drives, 12 along x. The tests measure
        // arrival, or how far short it stopped, from the same point.
        car.Set(agent, Point({12, 0, 0}), armed, gun, turret.GetTransform());
        car.SetDustAndRig(dust, rig);
        car.SetColliders({Hull(unit)});
        return {&unit, &car, &agent, &gun, &turret.GetTransform(), &dust, &rig};
    }
    // Seats a rider on the car and hands its gun back through the reference parameter. The rider
    // is shown here, ahead of the car's own Show.
    game::EnemyController& Passenger(game::Enemy& car, Vector3 seat, RecordingWeapon*& gun) {
        game::Enemy& unit = Body("Rider", {0, 0, 0});
        // The seat is an offset in the car's frame, so the parent has to be in place before the
        // local position is set.
        unit.GetTransform().SetParent(&car.GetTransform());
        unit.GetTransform().SetLocalPosition(seat);
        gun = &Gun(unit.GetTransform(), 1, 1);
        auto& rider = Controller<game::EnemyController>(unit);
        // No agent and no point: the rider has nothing of its own to travel with and is carried by
        // the car's transform.
        rider.Set(nullptr, *gun, {}, nullptr, true);
        Show(unit);
        return rider;
    }
};

TEST_F(Vehicles, AnUnarmedCarDrivesToItsPointRaisingDustAndReleasesOnlyItsRidersThere) {
    Car car = MakeCar(false);
    RecordingWeapon* leftGun = nullptr;
    RecordingWeapon* rightGun = nullptr;
    game::EnemyController& left = Passenger(*car.unit, {-0.72f, 1.49f, -1}, leftGun);
    game::EnemyController& right = Passenger(*car.unit, {0.72f, 1.49f, -1}, rightGun);
    // Listed as a partner but not seated in the car. Its count tells whether arrival activates the
    // whole partner list or only the riders.
    auto& other = t.Make("Other").AddComponent<CountingController>();
    car.controller->SetPartners({left, right, other});
    Show(*car.unit);
    t.Step();

    car.controller->Activate();
    t.Run(500);
    EXPECT_TRUE(Moving(*car.unit));
    EXPECT_TRUE(car.dust->ActiveSelf());
    // Half a second into the drive the riders must still be waiting; arrival is what releases
    // them.
    EXPECT_FALSE(left.IsFighting());
    ASSERT_TRUE(RunUntil([&] { return !Moving(*car.unit); }));
    EXPECT_LT(glm::distance(car.unit->GetTransform().Position(), Vector3(12, 0, 0)), 1.0f);
    EXPECT_TRUE(left.IsFighting());
    EXPECT_TRUE(right.IsFighting());
    EXPECT_EQ(other.activations, 0);
    EXPECT_TRUE(car.dust->ActiveSelf());  // the dust stays
    // With shots 1000 apart, exactly one shot in this window also means that the first came more
    // than 300 after arrival, since otherwise a second would have fitted in.
    t.Run(1300);
    EXPECT_EQ(leftGun->shots.size(), 1u);
    EXPECT_EQ(rightGun->shots.size(), 1u);
    EXPECT_TRUE(car.gun->shots.empty());

    // Stopping left the dust on, so death is what switches it off here.
    Kill(*car.unit);
    EXPECT_FALSE(car.dust->ActiveSelf());
}

TEST_F(Vehicles, AnArmedCarWaitsAtItsPointUntilActivatedAgainThenStopsAndFiresItsTurretAtThePlayer) {
    Car car = MakeCar(true);
    Show(*car.unit);
    t.Step();
    car.controller->Activate();
    ASSERT_TRUE(RunUntil([&] { return !Moving(*car.unit); }));
    // Reaching the point must not start the attack. Had it done so, shots at 500, 1500 and 2500
    // would have fallen inside this wait.
    t.Run(3000);
    EXPECT_TRUE(car.gun->shots.empty());
    EXPECT_FALSE(car.rig->Enabled());

    car.controller->Activate();
    // Read with no frame run since the activation, so the shot times below count from the
    // activation itself.
    const double start = Now();
    EXPECT_TRUE(car.rig->Enabled());
    EXPECT_TRUE(Aiming(*car.unit));
    ASSERT_TRUE(RunUntil([&] { return car.gun->shots.size() >= 2; }, 5));
    // A shot can only fall on a frame, and a frame at 60 a second lasts about 16.7 ms, so the
    // tolerance of 20 allows for one frame of delay.
    EXPECT_NEAR(car.gun->shots[0] - start, 500, 20);
    EXPECT_NEAR(car.gun->shots[1] - car.gun->shots[0], 1000, 20);
    EXPECT_LT(OffPlayer(*car.turret), 2);
}

TEST_F(Vehicles, AnArmedCarHitOnTheWayStopsWhereItIsAndWakesItsPartners) {
    Car car = MakeCar(true);
    auto& partner = t.Make("Partner").AddComponent<CountingController>();
    car.controller->SetPartners({partner});
    Show(*car.unit);
    t.Step();
    car.controller->Activate();
    t.Run(700);
    // Two hits but one wake-up: the partners are activated by the first hit and not again by the
    // second.
    Hit(*car.unit);
    Hit(*car.unit);
    EXPECT_EQ(partner.activations, 1);
    // No second activation is given here. The hit alone has to start the attack, and 1000 leaves
    // room for the first shot at 500.
    t.Run(1000);
    EXPECT_FALSE(car.agent->HasPath());
    // Arrival at the point ends less than 1 from it, so a gap of more than 3 shows that the car
    // gave up its drive on the way.
    EXPECT_GT(glm::distance(car.unit->GetTransform().Position(), Vector3(12, 0, 0)), 3.0f);
    EXPECT_FALSE(car.gun->shots.empty());
}

TEST_F(Vehicles, ACannonTracksFromItsFirstActivationAndFiresFromItsSecond) {
    game::Enemy& unit = Body("Cannon", {8, 0, 0});
    engine::SceneObject& turret = t.Make("Turret", &unit.GetTransform());
    RecordingWeapon& gun = Gun(turret.GetTransform(), 1.5f, 1.5f, {0, 1.05f, 2});
    auto& cannon = Controller<game::CannonController>(unit);
    cannon.Set(turret.GetTransform(), gun);
    Show(unit);
    cannon.Activate();
    // Long enough for three shots, at 1250, 2750 and 4250, if the first activation already opened
    // fire. The turret must be on the player by the end all the same.
    t.Run(5000);
    EXPECT_TRUE(gun.shots.empty());
    EXPECT_LT(OffPlayer(turret.GetTransform()), 1);
    EXPECT_FALSE(Aiming(unit));

    cannon.Activate();
    const double start = Now();
    EXPECT_TRUE(Aiming(unit));
    // The first delay plus one interval is 2750, and the 10 on top lets the second shot's frame
    // run. The third shot would come at 4250, so the count must be exactly two.
    t.Run(1250 + 1500 + 10);
    ASSERT_EQ(gun.shots.size(), 2u);
    EXPECT_NEAR(gun.shots[0] - start, 1250, 20);
    EXPECT_NEAR(gun.shots[1] - gun.shots[0], 1500, 20);
}

TEST_F(Vehicles, AnAircraftTurnsToEachPointFliesToItThenBreaksOffToFireEveryGunAboveThePlayer) {
    game::Enemy& unit = Body("Gunship", {0, 10, 0});
    // The controller's Set takes no speed, so the speed is given as an attribute of the unit,
    // before the controller is added.
    unit.AddAttribute<game::ParametersTag, game::SpeedAttribute>(
        std::make_shared<game::ParametersTag>(), std::make_shared<game::SpeedAttribute>(3.0f, 0.0f, 0.0f));
    RecordingWeapon& left = Gun(unit.GetTransform(), 0.8f, 0.8f, {-2, 0.5f, 1});
    RecordingWeapon& right = Gun(unit.GetTransform(), 0.8f, 0.8f, {2, 0.5f, 1});
    auto& aircraft = Controller<game::AirEnemyController>(unit);
    // The first leg runs along +x and the second along +z, at an unchanged height, so each leg
    // begins with a level turn of 90 degrees.
    aircraft.Set({left, right}, {Point({20, 10, 0}), Point({20, 10, 20})});
    Show(unit);

    aircraft.Activate();  // it faces +z: the first point is 90 degrees to its right
    t.Step();
    // Turning and flying are separate phases: the aircraft turns on the spot and sets off only
    // when the turn is done.
    EXPECT_TRUE(aircraft.IsTurning());
    EXPECT_FALSE(Moving(unit));
    ASSERT_TRUE(RunUntil([&] { return Moving(unit); }, 10));
    const engine::Quaternion facing = engine::Maths::LookRotation({1, 0, 0});
    // This bound and the next one pin the turn's end to a threshold. An aircraft that snapped to
    // the exact heading would fail the lower one.
    EXPECT_LE(engine::Maths::Angle(unit.GetTransform().Rotation(), facing), 3.0f);
    EXPECT_GT(engine::Maths::Angle(unit.GetTransform().Rotation(), facing), 0.5f);  // it stops short of exact
    ASSERT_TRUE(RunUntil([&] { return !Moving(unit); }, 20));
    const float left2 = glm::distance(unit.GetTransform().Position(), Vector3(20, 10, 0));
    // Arrival counts from a distance of 2. The lower bound of 1.8 shows that it stops in the frame
    // that crosses that distance and does not drift closer.
    EXPECT_LE(left2, 2.0f);
    EXPECT_GT(left2, 1.8f);
    ASSERT_TRUE(RunUntil([&] { return Moving(unit); }, 10));  // on to the second point after its pause
    EXPECT_TRUE(left.shots.empty());

    // Given while the aircraft is on its way to the second point, so the attack has to break off a
    // flight in progress.
    aircraft.Activate();
    ASSERT_TRUE(RunUntil([&] { return !left.shots.empty(); }, 10));
    EXPECT_FALSE(Moving(unit));
    EXPECT_TRUE(Aiming(unit));
    // Starts from the frame of the first volley, so one interval of 800 brings exactly one more.
    t.Run(800 + 10);
    EXPECT_EQ(left.shots.size(), 2u);
    // Compares the whole lists of shot times: both guns fire in the same frames, not in turn.
    EXPECT_EQ(right.shots, left.shots);
    const Vector3 aim = player->GetTransform().Position() + Vector3(0, 1.5f, 0);
    for (RecordingWeapon* gun : {&left, &right}) {
        // The guns sit 4 apart, so each has its own line to the point 1.5 above the player's
        // position. A dot product above 0.9999 means that the gun is less than about 0.8 degrees
        // off its line.
        const Vector3 way = glm::normalize(aim - gun->GetTransform().Position());
        EXPECT_GT(glm::dot(way, gun->GetTransform().Forward()), 0.9999f);
    }
}

TEST_F(Vehicles, ADestructibleTargetWakesItsPartnersOnceAndDropsItsCollidersAtDeath) {
    game::Enemy& unit = Body("Radar", {5, 0, 5}, 30);
    auto& target = Controller<game::DestructibleEnemyController>(unit);
    auto& partner = t.Make("Partner").AddComponent<CountingController>();
    target.SetPartners({partner});
    engine::Collider& hull = Hull(unit);
    target.SetColliders({hull});
    Show(unit);
    target.Activate();
    // Being activated wakes no partner; the first of these hits does, and the other two must not
    // raise the count.
    EXPECT_EQ(partner.activations, 0);
    for (int i = 0; i < 3; ++i) Hit(unit);
    EXPECT_EQ(partner.activations, 1);
    Kill(unit);
    EXPECT_FALSE(hull.Enabled());
}

// Each kind of enemy, shown and woken once, then killed: whatever reaches it afterwards, it neither aims nor fires
// nor wakes anyone.
struct Kind {
    // Becomes the suffix of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    std::string name;
    // Adds the controller to the unit, wires it and returns it. It runs inside the test body, when
    // the fixture exists, not when the suite is registered.
    std::function<game::units::EnemyControllerBase&(Vehicles&, game::Enemy&, RecordingWeapon&, engine::Transform&)>
        make;
};

// The factories are plain lambdas that reach the fixture through a Vehicles reference, so the
// scene helpers they call have to be public.
class DeadEnemy : public Vehicles, public ::testing::WithParamInterface<Kind> {};

TEST_P(DeadEnemy, IgnoresHitsAndActivationsAndStartsNoAttack) {
    game::Enemy& unit = Body("Enemy", {6, 0, 0});
    engine::SceneObject& turret = t.Make("Turret", &unit.GetTransform());
    // A short interval, so that an attack which did start would leave many shots in the seconds
    // that follow.
    RecordingWeapon& gun = Gun(turret.GetTransform(), 0.2f, 0.2f);
    game::units::EnemyControllerBase& controller = GetParam().make(*this, unit, gun, turret.GetTransform());
    auto& partner = t.Make("Partner").AddComponent<CountingController>();
    controller.SetPartners({partner});
    Show(unit);
    t.Step();
    controller.Activate();
    // The kill has to come before the first shot, because the check at the end covers the gun's
    // whole life and not just the time after death.
    t.Run(100);
    Kill(unit);
    t.Step();
    // Read one frame after the death, so movement in the frame of the kill itself does not count
    // as turning.
    const engine::Quaternion body = unit.GetTransform().Rotation();
    const engine::Quaternion head = turret.GetTransform().Rotation();

    // The car, the cannon and the aircraft open fire on their second activation. Three more after
    // the one given in life go well past that.
    for (int i = 0; i < 3; ++i) {
        Hit(unit);
        controller.Activate();
        t.Run(1000);
    }
    t.Run(3000);
    EXPECT_TRUE(gun.shots.empty());
    EXPECT_FALSE(controller.IsAiming());
    EXPECT_FALSE(controller.IsFighting());
    EXPECT_FALSE(Aiming(unit));
    // A hit on a living car or target wakes its partners, so the hits above would show here if the
    // dead still reacted.
    EXPECT_EQ(partner.activations, 0);
    EXPECT_LT(engine::Maths::Angle(unit.GetTransform().Rotation(), body), 0.01f);
    EXPECT_LT(engine::Maths::Angle(turret.GetTransform().Rotation(), head), 0.01f);
}

// Each factory wires its controller in full, so silence after death cannot come from a missing
// gun, turret or agent.
INSTANTIATE_TEST_SUITE_P(EveryKind, DeadEnemy,
                         ::testing::Values(Kind{"Soldier",
                                                [](Vehicles& s, game::Enemy& unit, RecordingWeapon& gun,
                                                   engine::Transform&) -> game::units::EnemyControllerBase& {
                                                    auto& c = s.Controller<game::EnemyController>(unit);
                                                    c.Set(s.Agent(unit), gun, {}, s.Point({0, 0, -5}));
                                                    return c;
                                                }},
                                           Kind{"Rider",
                                                [](Vehicles& s, game::Enemy& unit, RecordingWeapon& gun,
                                                   engine::Transform&) -> game::units::EnemyControllerBase& {
                                                    auto& c = s.Controller<game::EnemyController>(unit);
                                                    c.Set(nullptr, gun, {}, nullptr, true);
                                                    return c;
                                                }},
                                           Kind{"ArmedCar",
                                                [](Vehicles& s, game::Enemy& unit, RecordingWeapon& gun,
                                                   engine::Transform& turret) -> game::units::EnemyControllerBase& {
                                                    auto& c = s.Controller<game::CarController>(unit);
                                                    c.Set(s.Agent(unit), s.Point({6, 0, 10}), true, gun, turret);
                                                    return c;
                                                }},
                                           Kind{"Cannon",
                                                [](Vehicles& s, game::Enemy& unit, RecordingWeapon& gun,
                                                   engine::Transform& turret) -> game::units::EnemyControllerBase& {
                                                    auto& c = s.Controller<game::CannonController>(unit);
                                                    c.Set(turret, gun);
                                                    return c;
                                                }},
                                           Kind{"Aircraft",
                                                [](Vehicles& s, game::Enemy& unit, RecordingWeapon& gun,
                                                   engine::Transform&) -> game::units::EnemyControllerBase& {
                                                    unit.AddAttribute<game::ParametersTag, game::SpeedAttribute>(
                                                        std::make_shared<game::ParametersTag>(),
                                                        std::make_shared<game::SpeedAttribute>(3.0f, 0.0f, 0.0f));
                                                    auto& c = s.Controller<game::AirEnemyController>(unit);
                                                    // An empty route leaves the aircraft no point to fly
                                                    // to, so the later activations can only try the
                                                    // attack.
                                                    c.Set({gun}, {});
                                                    return c;
                                                }}),
                         [](const ::testing::TestParamInfo<Kind>& info) { return info.param.name; });

TEST_F(Vehicles, AControllerDisabledBeforeItsWiringIsNoError) {
    // Created before the unit, so it also catches errors logged while the controllers are being
    // added.
    testing_support::LogCapture log;
    game::Enemy& unit = Body("Enemy", {0, 0, 0});
    // The object is active before the controllers are added and Set is called on none of them, so
    // each is switched off on a live object with its references still unset.
    unit.Object().SetActive(true);
    Controller<game::EnemyController>(unit).SetEnabled(false);
    Controller<game::AirEnemyController>(unit).SetEnabled(false);
    Controller<game::CarController>(unit).SetEnabled(false);
    Controller<game::CannonController>(unit).SetEnabled(false);
    Controller<game::DestructibleEnemyController>(unit).SetEnabled(false);
    // One more frame, so that work put off until the next update would also have logged its error
    // by the check.
    t.Step();
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
