#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "game/combat/units/AnimationsController.h"
#include "game/core/attributes/IAttributable.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class MoveDirectionAttribute;

// Drives the player's animator: the move marker sets "IsMotion" while the unit walks, the death marker sets the
// "Death" trigger, and each frame "Motion Speed" is the length of the move direction, so a half push of the stick
// plays the walk at half pace.
class PlayerAnimationsController : public AnimationsController {
public:
    static constexpr const char* IsMotion = "IsMotion";
    static constexpr const char* MotionSpeed = "Motion Speed";
    static constexpr const char* Death = "Death";

    static void Describe(engine::Fields<PlayerAnimationsController>& fields);

    void AttributeAdd(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void AttributeRemove(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);

    // For players put together in code; takes effect at the next enabling.
    void SetAttributable(engine::Ref<IAttributable> attributable) { _attributable = std::move(attributable); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Ref<IAttributable> _attributable;
    std::shared_ptr<MoveDirectionAttribute> _moveDirectionAttribute;
};

}  // namespace game
