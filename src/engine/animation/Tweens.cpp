/*
 * Moves or turns transforms over time. Start takes the target's present value as the beginning,
 * stores a shared State in the world's list and hands out a Tween that points to the same State.
 * Update advances these states, writes the eased value to the target and then erases the finished
 * ones, while both Kill methods merely set the done flag that Update looks at. A Tweens object
 * must exist for a world before Of is called on it.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
enum Kind { Rotation, LocalRotation, Position, LocalPosition };
}

struct Tween::State {
    Ref<Transform> target;
    int kind = Rotation;
    Ease ease = Ease::OutQuad;
    float duration = 0;
    float elapsed = 0;
    Quaternion fromRotation{1, 0, 0, 0};
    Quaternion toRotation{1, 0, 0, 0};
    Vector3 fromPosition{0};
    Vector3 toPosition{0};
    bool done = false;

    // Callers must have tested that the target is alive, as Update and Complete do. t is the
    // progress in time from 0 to 1, before easing.
    void Write(float t) {
        Transform& transform = *target;
        const float e = Eased(ease, t);
        switch (kind) {
            // Slerp takes the shorter arc between the two rotations.
            case Rotation: transform.SetRotation(glm::slerp(fromRotation, toRotation, e)); break;
            case LocalRotation: transform.SetLocalRotation(glm::slerp(fromRotation, toRotation, e)); break;
            case Position: transform.SetPosition(glm::mix(fromPosition, toPosition, e)); break;
            default: transform.SetLocalPosition(glm::mix(fromPosition, toPosition, e)); break;
        }
    }
};

// Clamps first, so results stay within 0 to 1. Halfway in time, OutQuad has covered 0.5 * 1.5 =
// 0.75 of the way; InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75, its two halves meeting at 0.5.
float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

bool Tween::IsPlaying() const { return _state && !_state->done && _state->target; }

void Tween::Kill() {
    // The entry stays in the list until the next Update erases it; IsPlaying and Count leave it
    // out at once.
    if (_state) _state->done = true;
}

void Tween::Complete() {
    if (!IsPlaying()) return;
    _state->Write(1);
    _state->done = true;
}

Tweens::Tweens(World& world) : _world(world) {
    // A second instance would replace the first as the world's service, and its destructor would
    // clear that service for both.
    if (_world.FindService<Tweens>()) throw std::logic_error("this world has tweens already");
    _world.SetService(this);
    _world.AddSystem(FramePhase::Tweens, *this);
}

Tweens::~Tweens() {
    _world.RemoveSystem(*this);
    _world.SetService<Tweens>(nullptr);
}

Tweens& Tweens::Of(World& world) {
    Tweens* tweens = world.FindService<Tweens>();
    if (!tweens) throw std::logic_error("this world has no tweens");
    return *tweens;
}

Tween Tweens::Start(Transform& target, int kind, const Vector3& value, float seconds, Ease ease) {
    auto state = std::make_shared<Tween::State>();
    state->target = Ref<Transform>(target);
    state->kind = kind;
    state->ease = ease;
    state->duration = seconds;
    if (kind == Rotation || kind == LocalRotation) {
        state->fromRotation = kind == Rotation ? target.Rotation() : target.LocalRotation();
        state->toRotation = Maths::FromEuler(value);
    } else {
        state->fromPosition = kind == Position ? target.Position() : target.LocalPosition();
        state->toPosition = value;
    }
    // Earlier tweens of the target go on: when two drive the same property, the one started later
    // writes last in an update and wins.
    _tweens.push_back(state);
    return Tween(std::move(state));
}

Tween Tweens::Rotate(Transform& target, const Vector3& eulerDegrees, float seconds, Ease ease) {
    return Start(target, Rotation, eulerDegrees, seconds, ease);
}
Tween Tweens::LocalRotate(Transform& target, const Vector3& eulerDegrees, float seconds, Ease ease) {
    return Start(target, LocalRotation, eulerDegrees, seconds, ease);
}
Tween Tweens::Move(Transform& target, const Vector3& position, float seconds, Ease ease) {
    return Start(target, Position, position, seconds, ease);
}
Tween Tweens::LocalMove(Transform& target, const Vector3& position, float seconds, Ease ease) {
    return Start(target, LocalPosition, position, seconds, ease);
}

void Tweens::Kill(const Transform& target) {
    for (auto& t : _tweens)
        if (t->target.Get() == &target) t->done = true;
}

std::size_t Tweens::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->done && t->target; }));
}

void Tweens::Update(float deltaSeconds) {
    // A tween started during this pass begins next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // States live on the heap, so this reference holds even if a write leads to a new tween
        // and the vector reallocates.
        Tween::State& t = *_tweens[i];
        if (t.done || !t.target) continue;
        t.elapsed += deltaSeconds;
        // A duration of zero or less finishes in its first update and lands on the end value.
        float progress = t.duration > 0 ? t.elapsed / t.duration : 1;
        // Frame times summed in floats fall a hair short of a whole number of frames.
        if (progress >= 1 - 1e-5f) progress = 1;
        t.Write(progress);
        if (progress >= 1) t.done = true;
    }
    // Erasing waits until the loop is over, as removal inside it would shift the indices.
    std::erase_if(_tweens, [](const auto& t) { return t->done || !t->target; });
}

}  // namespace engine
