#pragma once

#include <memory>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class Transform;

// How a tween covers its way over its time: OutQuad starts fast and settles (the default).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic };
float Eased(Ease ease, float t);

// A running tween; empty once it has finished or been killed. Copies share the tween.
class Tween {
public:
    Tween() = default;
    bool IsPlaying() const;
    // Stops where it is.
    void Kill();
    // Jumps to the end.
    void Complete();

private:
    friend class Tweens;
    struct State;
    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// The tweens of one world, advanced after flows and routines (FramePhase::Tweens) by the scaled frame time. A
// rotation tween turns from where its target is when it starts to the given Euler angles by the shortest way.
// A tween dies with its target. The engine makes one per world; Tweens::Of finds it.
class Tweens final : public ISystem {
public:
    explicit Tweens(World& world);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The world's tweens; throws when the world has none.
    static Tweens& Of(World& world);

    Tween Rotate(Transform& target, const Vector3& eulerDegrees, float seconds, Ease ease = Ease::OutQuad);
    Tween LocalRotate(Transform& target, const Vector3& eulerDegrees, float seconds, Ease ease = Ease::OutQuad);
    Tween Move(Transform& target, const Vector3& position, float seconds, Ease ease = Ease::OutQuad);
    Tween LocalMove(Transform& target, const Vector3& position, float seconds, Ease ease = Ease::OutQuad);
    // Kills every tween of the target.
    void Kill(const Transform& target);
    std::size_t Count() const;

    void Update(float deltaSeconds) override;

private:
    Tween Start(Transform& target, int kind, const Vector3& value, float seconds, Ease ease);

    World& _world;
    std::vector<std::shared_ptr<Tween::State>> _tweens;
};

}  // namespace engine
