/*
 * Makes a NavMeshAgent from its registered type name and sets it up through reflected fields, with
 * no typed AddComponent call or setter. The registry gives the type, the type adds the component
 * and finds its fields, and the agent's own getters and a finished walk show that the written
 * values took effect.
 */
#include <gtest/gtest.h>

#include "NavigationTestWorld.h"
#include "engine/base/Type.h"
#include "engine/content/ContentClasses.h"
#include "engine/navigation/NavigationClasses.h"

namespace {

using engine::NavMeshAgent;

TEST(NavigationClasses, AnAgentMadeByItsNameWalksWithItsAuthoredFields) {
    testing_support::NavigationTestWorld w(testing_support::fields::WalledField());
    engine::RegisterContentClasses(w.t.registry);
    engine::RegisterNavigationClasses(w.t.registry);
    const engine::TypeInfo* type = w.t.registry.FindByName("NavMeshAgent");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->FullName(), "Engine.Navigation.NavMeshAgent");

    auto& object = w.t.Make("soldier");
    object.GetTransform().SetPosition({0, 0, -4});
    // Adding by TypeInfo returns a base reference, so the cast gives null if the registry's
    // factory made something other than a NavMeshAgent.
    auto* agent = dynamic_cast<NavMeshAgent*>(&object.AddComponent(*type));
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->IsOnNavMesh());

    // Authored values reach the fields by name, as a scene's loader sets them.
    struct Authored {
        const char* name;
        float value;
        float (NavMeshAgent::*read)() const;
    };
    const Authored authored[] = {
        {"_speed", 5, &NavMeshAgent::Speed},
        {"_angularSpeed", 360, &NavMeshAgent::AngularSpeed},
        {"_acceleration", 20, &NavMeshAgent::Acceleration},
        {"_stoppingDistance", 0.5f, &NavMeshAgent::StoppingDistance},
        {"_radius", 0.4f, &NavMeshAgent::Radius},
        {"_height", 1.8f, &NavMeshAgent::Height},
        {"_baseOffset", 0.1f, &NavMeshAgent::BaseOffset},
    };
    for (const Authored& a : authored) {
        // The address is untyped; the cast to float below holds only while every name in the table
        // belongs to a float field.
        const engine::FieldInfo* field = type->FindField(a.name);
        ASSERT_NE(field, nullptr) << a.name;
        *static_cast<float*>(field->address(agent)) = a.value;
        EXPECT_EQ((agent->*a.read)(), a.value) << a.name;
    }
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    w.RunWhileItHasAPath(*agent);
    // The walk may end short by the authored stopping distance of 0.5; the other 0.05 is slack.
    EXPECT_LT(w.Across(w.Where(*agent), {0, 0, 4}), 0.5f + 0.05f);
}

}  // namespace
