/*
 * Keeps a clock for the clip being played and turns it, once per animation phase, into a pose
 * written to the bound objects. Binding happens once, on waking or on the first start, and later
 * clips are added to that binding. Starting only resets the clock; Animate() then gathers the
 * events passed, advances, writes the pose and calls the events last.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Operations.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

AnimationPlayer::AnimationPlayer() = default;
AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::SetClip(std::shared_ptr<AnimationClip> clip) {
    _clip = std::move(clip);
    // Before binding there is nothing to add to; Bind() picks the clip up itself.
    if (_bound && _clip) _binding.Add(*_clip);
}

void AnimationPlayer::Bind() {
    if (_bound) return;
    _bound = true;
    std::vector<const AnimationClip*> clips;
    if (_clip) clips.push_back(_clip.get());
    for (const auto& c : _clips)
        if (c) clips.push_back(c.get());
    _binding.Bind(GetTransform(), GetWorld().Registry(), clips);
}

void AnimationPlayer::Start(const std::shared_ptr<AnimationClip>& clip) {
    Bind();
    _binding.Add(*clip);
    _playing = clip;
    _time = 0;
    _fresh = true;
}

void AnimationPlayer::Play() {
    if (_clip)
        Start(_clip);
    else
        Log::Warning("animation player on '{}' has no clip to play", Object().Name());
}

bool AnimationPlayer::Play(std::string_view clipName) {
    if (_clip && _clip->name == clipName) {
        Start(_clip);
        return true;
    }
    for (const auto& c : _clips)
        if (c && c->name == clipName) {
            Start(c);
            return true;
        }
    Log::Warning("animation player on '{}' has no clip '{}'", Object().Name(), clipName);
    return false;
}

void AnimationPlayer::Stop() { _playing.reset(); }

bool AnimationPlayer::IsPlaying(std::string_view clipName) const { return _playing && _playing->name == clipName; }

void AnimationPlayer::Animate(float deltaSeconds) {
    if (!_playing) return;
    // Held for the events' sake, should one of them play another clip.
    const std::shared_ptr<AnimationClip> clip = _playing;
    const float step = deltaSeconds * _speed;
    _passed.clear();
    // Played backwards, the clock moves but no events are passed.
    if (step >= 0) clip->EventsBetween(_time, _time + step, _fresh, _passed);
    _time += step;
    _fresh = false;
    _binding.Sample(*clip, clip->LocalTime(_time), _pose);
    _binding.Apply(_pose);
    // Cleared before the events are called, so that a clip started by one of them is not stopped
    // here.
    if (!clip->loop && _time >= clip->Length()) _playing.reset();

    if (_passed.empty()) return;
    const Operations& operations = GetWorld().Registry().Extension<Operations>();
    for (const ClipEvent* e : _passed) {
        // An operation may end this component's life; the events left are then dropped.
        if (!IsAlive()) return;
        if (operations.Invoke(Object(), *e) == 0)
            Log::Warning("animation player on '{}': no component has the operation '{}' of a clip event",
                         Object().Name(), e->operation);
    }
}

void AnimationPlayer::OnWake() { Bind(); }

void AnimationPlayer::OnEnable() {
    AnimationSystem::Of(GetWorld()).Add(AnimationSystem::Pass::Pose, *this, *this);
    if (_playAutomatically && _clip) Play();
}

void AnimationPlayer::OnDisable() {
    // Of() would throw here once the system is gone, as its destructor withdraws the service.
    if (auto* system = GetWorld().FindService<AnimationSystem>()) system->Remove(*this);
    Stop();
}

}  // namespace engine
