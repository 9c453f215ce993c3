#include <gtest/gtest.h>

#include <vector>

#include "NavigationTestWorld.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshInput;
using engine::Vector3;
using testing_support::NavigationTestWorld;
namespace fields = testing_support::fields;

TEST(NavigationCrowd, TwoAgentsSentThroughOneAnotherKeepApartAndBothArrive) {
    NavMeshInput input;
    fields::AddGround(input, 14);
    NavigationTestWorld w(input);
    auto& east = w.Agent("east", {-5, 0, 0});
    auto& west = w.Agent("west", {5, 0, 0});
    ASSERT_TRUE(east.SetDestination({5, 0, 0}));
    ASSERT_TRUE(west.SetDestination({-5, 0, 0}));
    float closest = 100;
    for (int frame = 0; frame < 60 * 15 && (east.HasPath() || west.HasPath()); ++frame) {
        w.t.Step();
        closest = std::min(closest, w.Across(w.Where(east), w.Where(west)));
    }
    EXPECT_GT(closest, (east.Radius() + west.Radius()) * 0.95f);
    EXPECT_LT(w.Across(w.Where(east), {5, 0, 0}), 0.1f);
    EXPECT_LT(w.Across(w.Where(west), {-5, 0, 0}), 0.1f);
}

TEST(NavigationCrowd, MoreAgentsThanItsFirstRoomAllWalkAndOneUnderWayGoesOnAsItWas) {
    NavMeshInput input;
    fields::AddGround(input, 80);
    NavigationTestWorld w(input, 1, engine::NavMeshSettings{.maxAgents = 2});
    auto& first = w.Agent("first", {-30, 0, -30});
    ASSERT_TRUE(first.SetDestination({30, 0, -30}));
    w.t.Step(60);
    const Vector3 velocity = first.Velocity();
    ASSERT_GT(glm::length(velocity), 1.0f);

    // Seven more join, past the room the crowd had twice over; each walks to a place of its own, far enough from
    // the others' for the crowd's keeping apart to leave it there.
    const auto place = [](int i) { return Vector3(-21.0f + 7.0f * static_cast<float>(i), 0, 10); };
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 7; ++i) {
        auto& agent = w.Agent("agent", place(i) - Vector3(0, 0, 5));
        ASSERT_TRUE(agent.SetDestination(place(i))) << i;
        agents.push_back(&agent);
    }
    w.t.Step();
    EXPECT_LT(glm::distance(first.Velocity(), velocity), 0.5f);
    w.t.Step(60 * 20);
    EXPECT_LT(w.Across(w.Where(first), {30, 0, -30}), 0.1f);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(agents[i]->HasPath()) << i;
        EXPECT_LT(w.Across(w.Where(*agents[i]), place(i)), 0.1f) << i;
    }
}

// Six agents set off from random places of a walled field to random places, all drawn from the world's seed.
std::vector<Vector3> PlacesAfterAWhile(std::uint64_t seed) {
    NavigationTestWorld w(fields::WalledField(12, 6), seed);
    engine::Random& random = w.t.world.GetRandom();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        const Vector3 from{random.Range(-5.0f, 5.0f), 0, random.Range(-5.0f, -1.0f)};
        auto& agent = w.Agent("agent", from);
        agent.SetDestination({random.Range(-5.0f, 5.0f), 0, random.Range(1.0f, 5.0f)});
        agents.push_back(&agent);
    }
    w.t.Step(150);
    std::vector<Vector3> places;
    places.reserve(agents.size());
    for (const NavMeshAgent* agent : agents) places.push_back(w.Where(*agent));
    return places;
}

TEST(NavigationCrowd, TheSameSeedGivesTheSamePlacesTwice) {
    const std::vector<Vector3> first = PlacesAfterAWhile(7);
    const std::vector<Vector3> second = PlacesAfterAWhile(7);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x) << "agent " << i;
        EXPECT_EQ(first[i].y, second[i].y) << "agent " << i;
        EXPECT_EQ(first[i].z, second[i].z) << "agent " << i;
    }
    EXPECT_NE(PlacesAfterAWhile(8), first);
}

}  // namespace
