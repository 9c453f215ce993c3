#include "playtest/NavigationTallies.h"

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "playtest/Driver.h"

namespace playtest {

void StalledAgentsTally::Clear() {
    _holding.clear();
    _stalled.clear();
}

void StalledAgentsTally::Frame(Driver& driver) {
    const double now = driver.GameSeconds();
    std::unordered_map<const engine::NavMeshAgent*, Since> holding;
    for (const engine::NavMeshAgent* agent : driver.FindAll<engine::NavMeshAgent>()) {
        if (!agent->IsActiveAndEnabled() || !agent->HasPath()) continue;
        const engine::Vector3 at = agent->GetTransform().Position();
        const auto held = _holding.find(agent);
        Since since = held == _holding.end() ? Since{at, now} : held->second;
        if (glm::distance(at, since.position) >= StalledDistance) since = {at, now};
        if (now - since.seconds >= StalledSeconds &&
            std::ranges::none_of(_stalled, [agent](const auto& stalled) { return stalled.Get() == agent; }))
            _stalled.emplace_back(*agent);
        holding.emplace(agent, since);
    }
    _holding = std::move(holding);
}

}  // namespace playtest
