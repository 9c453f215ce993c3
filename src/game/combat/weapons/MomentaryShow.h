#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace game {

// Shows one object for a short while each time its own object is enabled, then hides it: the glow of a muzzle
// flash, whose template lives on as long as its sound. A wait left over from an earlier enabling does nothing.
class MomentaryShow : public engine::Component {
public:
    static void Describe(engine::Fields<MomentaryShow>& fields);

    // For effects put together in code.
    void Set(engine::Ref<engine::Transform> target, float seconds) {
        _target = std::move(target);
        _seconds = seconds;
    }

protected:
    void OnEnable() override;
    void OnDisable() override { ++_enablings; }

private:
    engine::Task<> HideLater(std::uint64_t enabling);

    engine::Ref<engine::Transform> _target;
    float _seconds = 0.05f;
    std::uint64_t _enablings = 0;
};

}  // namespace game
