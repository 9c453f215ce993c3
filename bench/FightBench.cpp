// A frame of the shipped game in the middle of a large fight: N foot soldiers (the Units/Soldier template, on the
// level's navigation mesh, with their physics bodies, animators and rifles) fighting the player's walker on the
// outpost level, which the automatic player walks and fires at them by touches. The game is played to level 2 the
// way a player gets there; the soldiers are then spread over the ground, each given an attack point between 6 and
// 20 m from the walker, and made aggressive at once: the frames measured hold soldiers running to their points,
// soldiers aiming and firing from them, shots in flight and soldiers falling to the walker's fire.
//
// The walker is made unkillable so that the fight goes on. One iteration is one frame on the fixed 1/60 s clock,
// the drawing apart (there is no window); the counters give the median and 99th percentile frame, the soldiers
// still standing and the live objects at the start, halfway and end of the measured frames (a fight that takes its
// shots from the pools holds that count level once its pools have grown to the shots in flight).
//
// Fight/1000 puts ten times the soldiers on the same ground, ten times as dense. FightSameDensity/1000 puts them on
// ten times the ground, so that each square metre holds as many soldiers as in Fight/100: each soldier is placed
// as in Fight/100 and then moved out from the walker to the square root of ten times his distance, his attack point
// moved with him, so that he runs as far and as long to it as there. The level's edges (walls, cliffs and dunes)
// are taken away for it, a flat ground is laid under the whole of it and the navigation mesh is baked again.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/units/EnemyController.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/core/app/GameScope.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/flow/level/GameplayController.h"
#include "playtest/Driver.h"
#include "playtest/Fight.h"
#include "playtest/Road.h"
#include "playtest/Screens.h"

namespace {

using engine::Vector3;

class Battle : public bench::PlayedGame {
public:
    // Plays to the start of level 2; empty `error` when it got there.
    Battle() {
        if (!error.empty()) return;
        const std::optional<playtest::Attempt> first = _road.Play(1);
        if (!first || !first->won || _road.GoOn() != playtest::Stop::None) {
            error = "level 1 was not won";
            return;
        }
        // A new item that level 1 gave is announced over the workshop first, and taken.
        if (!TapUntil([&] { return playtest::screens::NewItemButton(_driver); },
                      [&] { return playtest::screens::StartButton(_driver) != nullptr; }) ||
            !TapUntil([&] { return playtest::screens::StartButton(_driver); },
                      [&] { return playtest::screens::LevelStarted(_driver); }) ||
            _driver.RunUntil([&] { return playtest::screens::InGameShown(_driver); }) != playtest::Stop::None) {
            error = "level 2 did not start";
            return;
        }
        _player = _driver.Find<game::Player>();
        _gameplay = _driver.Find<game::GameplayController>();
        if (!_player || !_gameplay) error = "no walker in level 2";
    }

    // Takes the level's edges away and lays a flat ground of `size` (x by z), centred on `centre`, under the level,
    // with the navigation mesh baked again over it; false when the bake failed.
    bool Widen(Vector3 size, Vector3 centre) {
        engine::Scene& level = _gameplay->Object().GetScene();
        if (engine::SceneObject* edges = level.FindRoot("Edges")) edges->SetActive(false);
        engine::SceneObject& ground = _game.world.CreateObject("Wide Ground", nullptr, &level);
        ground.SetLayer(12);
        ground.GetTransform().SetPosition(centre - Vector3(0, 0.15f, 0));
        ground.AddComponent<engine::BoxCollider>().SetSize({size.x, 0.3f, size.z});
        return _game.navigation.BakeFromStaticColliders(level);
    }

    // Spreads `count` soldiers over the level's ground, each with his attack point, all aggressive. A `spread` above 1
    // puts each soldier that many times as far from the walker, his attack point moved with him.
    void Deploy(int count, float spread = 1) {
        auto* health = _player->GetAttribute<game::ParametersTag, game::HealthAttribute>().get();
        health->SetMaxValue(1e9f);
        health->SetValue(1e9f);
        engine::Resolver& resolver = _driver.Find<game::GameScope>()->GetResolver();
        engine::SceneObject& battle = _game.world.CreateObject("Battle", nullptr, &_gameplay->Object().GetScene());
        const Vector3 walker = _player->GetTransform().Position();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-32, 32);
        std::uniform_real_distribution<float> along(-26, 46);
        std::uniform_real_distribution<float> attackDistance(6, 20);
        for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
            Vector3 at{across(random), 0, along(random)};
            Vector3 attack = walker + glm::normalize(Vector3(at.x, 0, at.z) - Vector3(walker.x, 0, walker.z)) *
                                          attackDistance(random);
            if (glm::distance(at, walker) < 10) continue;
            // Spread out: the same soldier `spread` times as far from the walker, with the same run to his point.
            const Vector3 out = Vector3(at.x - walker.x, 0, at.z - walker.z) * (spread - 1);
            at += out;
            attack += out;
            if (!_game.navigation.SamplePosition(at, 1, at) || !_game.navigation.SamplePosition(attack, 2, attack))
                continue;
            engine::SceneObject& soldier = _game.catalogue.InstantiateNow("Units/Soldier", &battle.GetTransform());
            soldier.GetTransform().SetPosition(at);
            resolver.InjectSceneObject(soldier);
            engine::SceneObject& point = _game.world.CreateObject("Attack Point", &battle.GetTransform());
            point.GetTransform().SetPosition(attack);
            auto* controller = soldier.GetComponent<game::EnemyController>();
            controller->Set(*soldier.GetComponent<engine::NavMeshAgent>(),
                            *soldier.GetComponentInChildren<game::EnemyWeapon>(), {soldier.GetTransform()},
                            point.GetTransform());
            controller->EnemyAgro();
            _soldiers.push_back(soldier.GetComponent<game::Enemy>());
            ++placed;
        }
    }

    // One frame of the fight: the walker's touches, then the game's frame, timed.
    double Frame() {
        _fight->Step();
        const auto start = std::chrono::steady_clock::now();
        _driver.Frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    void StartFight() { _fight = std::make_unique<playtest::Fight>(_driver, false, ""); }

    int Standing() const {
        return static_cast<int>(std::count_if(_soldiers.begin(), _soldiers.end(), [](game::Enemy* soldier) {
            return !soldier->ContainAttribute<game::EffectsTag, game::DeathEffectAttribute>();
        }));
    }
    std::size_t LiveObjects() const { return _game.world.LiveObjects(); }
    bool Failed() const { return _driver.HasError(); }

private:
    template <class Button, class Done>
    bool TapUntil(Button button, Done done) {
        double tapped = -1e9;
        return _driver.RunUntil([&] {
            if (done()) return true;
            if (_driver.GameSeconds() - tapped < 1) return false;
            if (engine::SceneObject* target = button()) {
                tapped = _driver.GameSeconds();
                _driver.Tap(playtest::Driver::Centre(*target));
            }
            return done();
        }) == playtest::Stop::None;
    }

    std::unique_ptr<playtest::Fight> _fight;
    game::Player* _player = nullptr;
    game::GameplayController* _gameplay = nullptr;
    std::vector<game::Enemy*> _soldiers;
};

// The fight of `count` soldiers over the ground widened `spread` times in each direction, measured into `state`.
void Measure(benchmark::State& state, int count, float spread) {
    Battle battle;
    if (!battle.error.empty()) {
        state.SkipWithError(battle.error.c_str());
        return;
    }
    if (spread != 1) {
        // The ground of the default layout, widened, with a margin that the soldiers' ragdolls fall on.
        const Vector3 low = Vector3(-32, 0, -26) * spread - Vector3(8, 0, 8);
        const Vector3 high = Vector3(32, 0, 46) * spread + Vector3(8, 0, 8);
        if (!battle.Widen(high - low, (low + high) * 0.5f)) {
            state.SkipWithError("the widened ground was not baked");
            return;
        }
    }
    battle.Deploy(count, spread);
    battle.StartFight();
    // A second for the paths to be found and the first shots to fill the pools.
    for (int i = 0; i < 60; ++i) battle.Frame();
    const double objectsBefore = static_cast<double>(battle.LiveObjects());
    std::vector<double> frames;
    double objectsHalfway = 0;
    for (auto _ : state) {
        const double ms = battle.Frame();
        state.SetIterationTime(ms / 1000);
        frames.push_back(ms);
        if (frames.size() == 300) objectsHalfway = static_cast<double>(battle.LiveObjects());
    }
    if (battle.Failed()) state.SkipWithError("the log had an error line");
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double fraction) {
        return frames[std::min(frames.size() - 1, static_cast<std::size_t>(fraction * frames.size()))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["standing"] = battle.Standing();
    state.counters["objects_start"] = objectsBefore;
    state.counters["objects_half"] = objectsHalfway;
    state.counters["objects_end"] = static_cast<double>(battle.LiveObjects());
}

void Fight(benchmark::State& state) { Measure(state, static_cast<int>(state.range(0)), 1); }
void FightSameDensity(benchmark::State& state) {
    Measure(state, static_cast<int>(state.range(0)), std::sqrt(static_cast<float>(state.range(0)) / 100));
}
// Ten seconds of fighting, from the soldiers' first run to most of them firing from their points.
BENCHMARK(Fight)->Arg(100)->Arg(1000)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
// As many soldiers to the square metre as Fight/100.
BENCHMARK(FightSameDensity)->Arg(1000)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
