// The health and death reactions of units: the death marker once, the overlay on the player's losses, the kill and
// the sinking body of an enemy, the lost level after the player's death; and the switch of a unit's handlers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineClasses.h"
#include "engine/injection/Container.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Registration.h"
#include "game/combat/units/HealthHandlers.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitsSpot.h"
#include "game/core/app/GameScope.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DataManager.h"
#include "game/flow/level/GameplayController.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/BloodScreen.h"
#include "game/ui/hud/LevelScreens.h"
#include "support/ShippedGame.h"
#include "support/TestWorld.h"

namespace {

using testing_support::ShippedGame;
namespace handlers = game::units::handlers;

// The shipped game at its first level's workshop, with a unit of the test's own made in the level and injected by
// the root scope as the level's objects are.
class Reactions : public ::testing::Test {
protected:
    // Scope lookup waits until the gameplay controller exists and is constructed. The check is an
    // EXPECT because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    Reactions() {
        game.Play();
        EXPECT_TRUE(game.RunUntil([&] { return Controller() && Controller()->IsConstructed(); }, 20));
        scope = game.Find<game::GameScope>();
    }
    // Searches anew on each call and gives null until the controller exists, so the constructor
    // can poll it while the game starts.
    game::GameplayController* Controller() { return game.Find<game::GameplayController>(); }

    // A unit at the origin with 100 health and the two handlers, built inactive and woken once wired.
    template <class U>
    U& Make(bool isPlayer) {
        engine::SceneObject& body = game.world.CreateObject("Body", nullptr, game.world.ActiveScene());
        // Switched off before any component is added, so that none of them wakes without its
        // attributable or its injected services.
        body.SetActive(false);
        U& unit = body.AddComponent<U>();
        // The fixture and the unit share this attribute, so a test hurts the unit by setting its
        // value. Another Make replaces the pointer, and `health` then belongs to the newer unit.
        health = std::make_shared<game::HealthAttribute>(100.0f, 0.0f, 100.0f);
        unit.template AddAttribute<game::ParametersTag, game::HealthAttribute>(std::make_shared<game::ParametersTag>(),
                                                                               health);
        auto& healthHandler = body.AddComponent<handlers::HealthAttributeHandler>();
        healthHandler.SetAttributable(unit);
        healthHandler.SetIsPlayer(isPlayer);
        auto& deathHandler = body.AddComponent<handlers::DeathAttributeHandler>();
        deathHandler.SetAttributable(unit);
        deathHandler.SetKind(false, isPlayer, true);
        // Injection has to precede activation: the handlers wake with the scope's services already
        // in place.
        scope->GetResolver().InjectSceneObject(body);
        body.SetActive(true);
        return unit;
    }
    // Counts the death markers the unit holds now, whereas deathMarks counts the additions
    // reported since the subscription; together they also reveal a marker that was added and then
    // replaced.
    int Deaths(game::units::Unit& unit) {
        return static_cast<int>(unit.GetAttributes<game::EffectsTag, game::DeathEffectAttribute>().size());
    }

public:
    // Public because the test bodies are derived classes that take its address as
    // &Reactions::Added, which C++ does not allow for a protected member.
    void Added(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& attribute) {
        if (std::dynamic_pointer_cast<game::DeathEffectAttribute>(attribute)) ++deathMarks;
    }

    ShippedGame game;
    game::GameScope* scope = nullptr;
    std::shared_ptr<game::HealthAttribute> health;
    int deathMarks = 0;
};

TEST_F(Reactions, ThePlayersLossesShowTheBloodOverlayAndItsDeathLosesTheLevelTwoAndAHalfSecondsLater) {
    game::Player& player = Make<game::Player>(true);
    auto& ui = scope->GetResolver().Resolve<game::UiManager>();

    health->SetValue(90);
    game.Step(2);
    const engine::Ref<game::BloodScreen> blood = ui.GetUiElement<game::BloodScreen>();
    ASSERT_TRUE(blood);
    game.Run(3);  // the overlay fades and switches itself off, still listed for the next hit
    EXPECT_FALSE(blood->Object().ActiveSelf());
    EXPECT_EQ(ui.GetUiElement<game::BloodScreen>(), blood);

    health->SetValue(120);  // a gain shows nothing
    game.Step(2);
    EXPECT_FALSE(blood->Object().ActiveSelf());
    // 95 is more than the 90 left by the first hit, so the overlay returns only if the gain in
    // between has raised the value that losses are measured from.
    health->SetValue(95);  // below the highest seen: a loss
    game.Step(2);
    EXPECT_TRUE(blood->Object().ActiveSelf());

    player.OnAttributeAdded().Subscribe(this, &Reactions::Added);
    health->SetValue(0);
    // A second value at or below zero must not add another marker: one addition is reported and
    // one marker is held.
    health->SetValue(-5);
    EXPECT_EQ(deathMarks, 1);
    EXPECT_EQ(Deaths(player), 1);
    // The two runs bracket the delay: no end screen at 2.45 s, and one after 2.55 s and a few
    // steps.
    game.Run(2.45);
    EXPECT_FALSE(Controller()->EndScreen());
    game.Run(0.1);
    game.Step(3);
    ASSERT_TRUE(Controller()->EndScreen());
    EXPECT_TRUE(Controller()->EndScreen().As<game::LoseScreen>());
}

TEST_F(Reactions, AnEnemysDeathReportsOneKillAndItsBodySinksAwayAfterThreeSeconds) {
    engine::SceneObject& spotObject = game.world.CreateObject("Spot", nullptr, game.world.ActiveScene());
    game::Enemy& enemy = Make<game::Enemy>(false);
    // The enemy has to be under the spot before the spot is injected, since it collects its
    // enemies at that moment.
    enemy.Object().GetTransform().SetParent(&spotObject.GetTransform());
    auto& spot = spotObject.AddComponent<game::UnitsSpot>();
    scope->GetResolver().InjectSceneObject(spotObject);  // collects and hides the enemy
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    spot.SpotActivate();
    game.Step();

    const int before = Controller()->KilledEnemies();
    health->SetValue(0);
    // Read without a step in between, so the kill must reach the controller and the spot while the
    // health is being set. Comparing with the earlier count keeps the check free of its starting
    // value.
    EXPECT_EQ(Controller()->KilledEnemies(), before + 1);
    EXPECT_TRUE(spot.EnemiesKilled());
    // Stops just short of the three seconds, with the body still at ground height.
    game.Run(2.9);
    EXPECT_NEAR(enemy.Object().GetTransform().Position().y, 0, 1e-4);
    // Now 7.4 s after the death: the body is more than 4 units down but still active. One more
    // second and it is switched off.
    game.Run(4.5);
    EXPECT_LT(enemy.Object().GetTransform().Position().y, -4);
    EXPECT_TRUE(enemy.Object().ActiveSelf());
    game.Run(1);
    EXPECT_FALSE(enemy.Object().ActiveSelf());
}

// Needs only a bare test world, as nothing here depends on a level or a screen.
TEST(DeathSwitch, ADeathAttributeUnderEffectsSwitchesHandlersAndCollidersOffAndItsRemovalOnAgain) {
    testing_support::TestWorld t;
    engine::RegisterEngineClasses(t.registry);
    game::RegisterClasses(t.registry);
    engine::PhysicsWorld physics{t.world};
    engine::SceneObject& body = t.Make("Body");
    auto& unit = body.AddComponent<game::Enemy>();
    auto& collider = body.AddComponent<engine::BoxCollider>();
    auto& watched = body.AddComponent<handlers::HealthAttributeHandler>();
    // Not the handler that Make adds: this one is in game::units, that one in
    // game::units::handlers, and they share a name.
    auto& deathSwitch = body.AddComponent<game::units::DeathAttributeHandler>();
    deathSwitch.SetAttributable(unit);
    deathSwitch.SetSwitched({engine::Ref<game::AbstractHandler>(watched)}, {engine::Ref<engine::Collider>(collider)});
    // The components were added before they were wired, so switching the body off and on takes
    // them through activation again with the unit and both lists set.
    body.SetActive(false);
    body.SetActive(true);

    const auto marker = std::make_shared<game::units::DeathAttribute>();
    // The same marker object is used under both tags, so the tag alone decides whether the switch
    // reacts.
    unit.AddAttribute<game::StaticsTag, game::units::DeathAttribute>(std::make_shared<game::StaticsTag>(), marker);
    EXPECT_TRUE(watched.IsActive());  // another tag: nothing
    EXPECT_TRUE(collider.Enabled());

    unit.AddAttribute<game::EffectsTag, game::units::DeathAttribute>(std::make_shared<game::EffectsTag>(), marker);
    EXPECT_FALSE(watched.IsActive());
    EXPECT_FALSE(collider.Enabled());
    // Passes a new EffectsTag object rather than the one used for adding, so the removal has to
    // match the tag by its type, not by its identity.
    unit.RemoveAttribute<game::EffectsTag, game::units::DeathAttribute>(std::make_shared<game::EffectsTag>(), marker);
    EXPECT_TRUE(watched.IsActive());
    EXPECT_TRUE(collider.Enabled());
}

}  // namespace
