#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseBinding.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;
class AnimationClip;
struct ClipEvent;

// Plays one clip at a time on the objects below its own, with no state machine: a button's press, a hint that
// pulses. It writes only what the playing clip animates. A clip that does not loop stops at its end, leaving its
// last frame; its events are called after the frame's pose is written, like an animator's.
class AnimationPlayer : public Component, private IAnimated {
public:
    AnimationPlayer();
    ~AnimationPlayer() override;

    // The clip that Play() plays, and the others it can play by name.
    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip);

    // Plays from the start (again, when it is playing); the first frame is written in the next animation phase.
    void Play();
    // Plays its clip of that name; false, having logged a warning, when it has none.
    bool Play(std::string_view clipName);
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view clipName) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    static void Describe(Fields<AnimationPlayer>& fields);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(float deltaSeconds) override;
    void Bind();
    void Start(const std::shared_ptr<AnimationClip>& clip);

    std::shared_ptr<AnimationClip> _clip;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
    bool _playAutomatically = true;
    float _speed = 1;

    bool _bound = false;
    PoseBinding _binding;
    Pose _pose;
    std::shared_ptr<AnimationClip> _playing;
    float _time = 0;
    bool _fresh = false;
    std::vector<const ClipEvent*> _passed;
};

}  // namespace engine
