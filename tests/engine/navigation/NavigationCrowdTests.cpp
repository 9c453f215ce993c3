#include <gtest/gtest.h>

#include <algorithm>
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

// Agents as the foot soldiers are authored, walking at their patrol's pace, each from its start to its goal.
struct Walker {
    Vector3 from;
    Vector3 to;
};

struct Walked {
    std::vector<Vector3> stood;      // where each stood when it no longer had a path (or at the end)
    std::vector<float> longestHeld;  // the longest time each held a path while moving less than 0.1
    float closest = 100;             // the nearest any two came, centre to centre
    bool allEnded = false;
};

Walked WalkTogether(NavigationTestWorld& w, const std::vector<Walker>& walkers, float seconds = 30) {
    std::vector<NavMeshAgent*> agents;
    for (const Walker& walker : walkers) {
        auto& agent = w.Agent("soldier", walker.from);
        agent.SetRadius(0.35f);
        agent.SetHeight(1.8f);
        agent.SetSpeed(3.5f * 0.35f);
        agent.SetAcceleration(12);
        agent.SetStoppingDistance(0.2f);
        EXPECT_TRUE(agent.SetDestination(walker.to));
        agents.push_back(&agent);
    }
    Walked walked;
    walked.longestHeld.assign(agents.size(), 0);
    std::vector<Vector3> anchor(agents.size());
    std::vector<float> held(agents.size(), 0);
    for (std::size_t i = 0; i < agents.size(); ++i) anchor[i] = w.Where(*agents[i]);
    const auto anyPath = [&] {
        return std::any_of(agents.begin(), agents.end(), [](const NavMeshAgent* a) { return a->HasPath(); });
    };
    for (int frame = 0; frame < seconds * 60 && anyPath(); ++frame) {
        w.t.Step();
        for (std::size_t i = 0; i < agents.size(); ++i)
            for (std::size_t j = i + 1; j < agents.size(); ++j)
                walked.closest = std::min(walked.closest, w.Across(w.Where(*agents[i]), w.Where(*agents[j])));
        for (std::size_t i = 0; i < agents.size(); ++i) {
            if (!agents[i]->HasPath() || glm::distance(w.Where(*agents[i]), anchor[i]) >= 0.1f) {
                anchor[i] = w.Where(*agents[i]);
                held[i] = 0;
                continue;
            }
            held[i] += 1.0f / 60;
            walked.longestHeld[i] = std::max(walked.longestHeld[i], held[i]);
        }
    }
    walked.allEnded = !anyPath();
    for (const NavMeshAgent* agent : agents) walked.stood.push_back(w.Where(*agent));
    return walked;
}

// Side by side down a road and back, as sentries walk their beat, and along rows at closer spacing: pushed off their
// lines by one another short of their destinations, each still ends its walk there within the bound.
TEST(NavigationCrowd, AgentsWalkingSideBySideEndTheirWalksNearTheirDestinationsWithinTheBound) {
    struct Case {
        const char* name;
        std::vector<Walker> walkers;
    };
    const std::vector<Case> cases = {
        {"two sentries down the road", {{{-1.5f, 0, 5}, {-1.5f, 0, -6}}, {{1.5f, 0, 6}, {1.5f, 0, -5}}}},
        {"two sentries back up it", {{{-1.5f, 0, -6}, {-1.5f, 0, 5}}, {{1.5f, 0, -5}, {1.5f, 0, 6}}}},
        {"a row of four, 1.2 apart",
         {{{-1.8f, 0, 6}, {-1.8f, 0, -6}},
          {{-0.6f, 0, 6}, {-0.6f, 0, -6}},
          {{0.6f, 0, 6}, {0.6f, 0, -6}},
          {{1.8f, 0, 6}, {1.8f, 0, -6}}}},
        {"three converging on points 2.9 apart",
         {{{-3.5f, 0, 5}, {-2.6f, 0, -4.7f}}, {{3.5f, 0, 4}, {2.4f, 0, -5.2f}}, {{0.5f, 0, 9}, {0.3f, 0, -4.2f}}}},
    };
    for (const Case& c : cases) {
        NavMeshInput input;
        fields::AddGround(input, 24);
        NavigationTestWorld w(input);
        const Walked walked = WalkTogether(w, c.walkers);
        EXPECT_TRUE(walked.allEnded) << c.name;
        for (std::size_t i = 0; i < c.walkers.size(); ++i) {
            EXPECT_LT(w.Across(walked.stood[i], c.walkers[i].to), 2.0f) << c.name << ", agent " << i;
            // Still for no longer than the count of a stalled agent: pushed, they drift a little as they give up.
            EXPECT_LT(walked.longestHeld[i], 3.0f) << c.name << ", agent " << i;
        }
    }
}

// Walkers crossing in the middle of a field, and some sent where they cannot all stand: whoever can come no closer
// ends its path within the bound, and none holds one for long while standing still.
TEST(NavigationCrowd, CrossingAgentsArriveAndThoseThatCanComeNoCloserEndTheirPaths) {
    {
        NavMeshInput input;
        fields::AddGround(input, 24);
        NavigationTestWorld w(input);
        const std::vector<Walker> crossing = {{{-6, 0, 0}, {6, 0, 0}},  {{6, 0, 0.3f}, {-6, 0, 0.3f}},
                                              {{0, 0, -6}, {0, 0, 6}},  {{0.3f, 0, 6}, {0.3f, 0, -6}},
                                              {{-5, 0, -5}, {5, 0, 5}}, {{5, 0, 5.2f}, {-5, 0, -5}}};
        const Walked walked = WalkTogether(w, crossing);
        EXPECT_TRUE(walked.allEnded);
        EXPECT_GT(walked.closest, 2 * 0.35f * 0.95f);
        for (std::size_t i = 0; i < crossing.size(); ++i) {
            EXPECT_LT(w.Across(walked.stood[i], crossing[i].to), 0.2f + 0.02f) << "agent " << i;
            EXPECT_LT(walked.longestHeld[i], NavMeshAgent::StallSeconds + 0.05f) << "agent " << i;
        }
    }
    {
        // Four sent to one point and three to points closer than they can stand, along a wall.
        NavigationTestWorld w(fields::WalledField(16, 8));
        const std::vector<Walker> jammed = {{{-5, 0, -5}, {0, 0, -3}},      {{5, 0, -5}, {0, 0, -3}},
                                            {{-5, 0, -1}, {0, 0, -3}},      {{5, 0, -1}, {0, 0, -3}},
                                            {{-4, 0, 5}, {-0.3f, 0, 0.7f}}, {{4, 0, 5}, {0, 0, 0.7f}},
                                            {{0, 0, 6}, {0.3f, 0, 0.7f}}};
        const Walked walked = WalkTogether(w, jammed);
        EXPECT_TRUE(walked.allEnded);
        for (std::size_t i = 0; i < jammed.size(); ++i) {
            EXPECT_LT(walked.longestHeld[i], NavMeshAgent::StallSeconds + 0.05f) << "agent " << i;
        }
    }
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
