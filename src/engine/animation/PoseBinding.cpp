/*
 * Turns the curves of clips into numbered channels, one per animated transform path or component
 * property, and carries values between those channels and live objects. Binding a clip creates its
 * channels and resolves their targets; sampling then fills a pose by channel index, poses are
 * blended or overlaid, and applying one writes its marked values. A pose lines up with the channel
 * lists by index, so it only makes sense with the binding that produced it. Rest values are
 * recorded when a target is first found, and each sample starts from them.
 */
#include "engine/animation/PoseBinding.h"

#include <algorithm>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr std::uint8_t PropertyField = 9;

// The field of a transform property ("localPosition.y" is 1), or -1 when the name is not one.
int TransformField(std::string_view property) {
    const auto dot = property.rfind('.');
    // Exactly one character must follow the last dot, so "localScale.xy" gives -1, as does a name
    // without a dot.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return -1;
    const std::string_view head = property.substr(0, dot);
    const int axis = property[dot + 1] - 'x';
    if (axis < 0 || axis > 2) return -1;
    if (head == "localPosition") return axis;
    if (head == "localEulerAngles") return 3 + axis;
    if (head == "localScale") return 6 + axis;
    return -1;
}

// Broader than TransformField: "localPosition.w" has no field but still counts here, which stops
// Add from taking "localPosition" for a class name.
bool IsTransformProperty(std::string_view property) {
    return property.starts_with("localPosition.") || property.starts_with("localEulerAngles.") ||
           property.starts_with("localScale.");
}

// Position and scale get one bit per axis, while the three Euler fields share one: field 1 gives 1
// << 1 = 2, field 4 gives 8, field 8 gives 16 << 2 = 64.
std::uint8_t MaskOf(std::uint8_t field) {
    if (field < 3) return static_cast<std::uint8_t>(Pose::PositionX << field);
    if (field < 6) return Pose::Rotation;
    return static_cast<std::uint8_t>(Pose::ScaleX << (field - 6));
}

// Moves the axes of `to` that `mask` marks (from `first`, the x bit) towards `from` by `weight`.
void MixAxes(Vector3& to, const Vector3& from, float weight, std::uint8_t mask, std::uint8_t first) {
    for (int axis = 0; axis < 3; ++axis)
        if (mask & (first << axis)) to[axis] = glm::mix(to[axis], from[axis], weight);
}

}  // namespace

void PoseBinding::Bind(Transform& root, ClassRegistry& registry, const std::vector<const AnimationClip*>& clips) {
    // Root and registry must be set before the loop, because Add resolves each new channel at
    // once. The registry is kept as a plain pointer and has to outlive the binding.
    _root = Ref<Transform>(root);
    _registry = &registry;
    _transforms.clear();
    _properties.clear();
    _clips.clear();
    for (const AnimationClip* clip : clips)
        if (clip) Add(*clip);
}

// Clips are keyed by address and their curves are held by pointer, so a bound clip must stay alive
// with its curve list unchanged. A curve that cannot be bound is logged and skipped; the clip's
// other curves still play.
void PoseBinding::Add(const AnimationClip& clip) {
    if (_clips.contains(&clip)) return;
    BoundClip bound;
    for (const ClipCurve& c : clip.curves) {
        const int field = TransformField(c.property);
        if (field >= 0) {
            const std::uint32_t channel = TransformChannelFor(c.path);
            bound.curves.push_back({&c.curve, channel, static_cast<std::uint8_t>(field)});
            // A channel is listed once even when the clip has curves for x, y and z, so Sample
            // builds its rotation once.
            if (field >= 3 && field < 6 &&
                std::find(bound.rotated.begin(), bound.rotated.end(), channel) == bound.rotated.end())
                bound.rotated.push_back(channel);
            continue;
        }
        const auto dot = c.property.rfind('.');
        // The class name ends at the last dot: "A.b" is property "b" of class "A". Both parts must
        // be non-empty.
        const bool named =
            !IsTransformProperty(c.property) && dot != std::string::npos && dot > 0 && dot + 1 < c.property.size();
        if (!named || !_registry || !_registry->FindByName(std::string_view(c.property).substr(0, dot))) {
            Log::Warning(
                "clip '{}' animates '{}', which is neither a transform property nor a property of a registered class",
                clip.name, c.property);
            continue;
        }
        const std::uint32_t channel = PropertyChannelFor(c.path, c.property.substr(0, dot), c.property.substr(dot + 1));
        bound.curves.push_back({&c.curve, channel, PropertyField});
    }
    _clips.emplace(&clip, std::move(bound));
}

std::uint32_t PoseBinding::TransformChannelFor(const std::string& path) {
    // Curves with the same path share a channel, also across clips, which is what lets poses of
    // different clips be blended index by index. Callers keep the index, not a reference, since
    // the vector may reallocate.
    for (std::size_t i = 0; i < _transforms.size(); ++i)
        if (_transforms[i].path == path) return static_cast<std::uint32_t>(i);
    TransformChannel& channel = _transforms.emplace_back();
    channel.path = path;
    Resolve(channel);
    return static_cast<std::uint32_t>(_transforms.size() - 1);
}

std::uint32_t PoseBinding::PropertyChannelFor(const std::string& path, const std::string& className,
                                              const std::string& propertyName) {
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        const PropertyChannel& p = _properties[i];
        if (p.path == path && p.className == className && p.propertyName == propertyName)
            return static_cast<std::uint32_t>(i);
    }
    PropertyChannel& channel = _properties.emplace_back();
    channel.path = path;
    channel.className = className;
    channel.propertyName = propertyName;
    Resolve(channel);
    return static_cast<std::uint32_t>(_properties.size() - 1);
}

void PoseBinding::Resolve(TransformChannel& channel) {
    channel.target = _root ? Ref<Transform>(_root->Find(channel.path)) : Ref<Transform>();
    // Rest values are taken only once: by a later Rebind the transform may already hold animated
    // values, which must not become the rest pose. A path not found yet gets its rest when a later
    // Rebind finds it.
    if (!channel.target || channel.hasRest) return;
    channel.hasRest = true;
    channel.rest = {channel.target->LocalPosition(), channel.target->LocalRotation(), channel.target->LocalScale()};
    channel.restEuler = channel.target->LocalEulerAngles();
}

void PoseBinding::Resolve(PropertyChannel& channel) {
    // Cleared first, so that each early return below leaves a channel without a target, which
    // Apply skips.
    channel.target.Reset();
    channel.property = nullptr;
    Transform* t = _root ? _root->Find(channel.path) : nullptr;
    const TypeInfo* wanted = _registry ? _registry->FindByName(channel.className) : nullptr;
    if (!wanted) return;
    const AnimatedProperties& table = _registry->Extension<AnimatedProperties>();
    channel.property = table.Find(*wanted, channel.propertyName);
    if (!channel.property) {
        if (!channel.hasRest)
            Log::Warning("class '{}' has no animated property '{}'", channel.className, channel.propertyName);
        return;
    }
    if (!t) return;
    for (const auto& c : t->Object().Components()) {
        const TypeInfo* type = c->Type() ? c->Type() : _registry->Of(*c);
        // The first living component that passes the type test wins; further ones of the same
        // class on the object are not animated.
        if (!c->IsAlive() || !type || !type->IsA(*wanted)) continue;
        channel.target = Ref<Component>(*c);
        break;
    }
    if (channel.target && !channel.hasRest) {
        channel.hasRest = true;
        channel.rest = channel.property->get(*channel.target);
    }
}

// Only targets change; channel indices stay, so bound curves and poses already sampled remain
// usable.
void PoseBinding::Rebind() {
    for (TransformChannel& channel : _transforms) Resolve(channel);
    for (PropertyChannel& channel : _properties) Resolve(channel);
}

void PoseBinding::RestPose(Pose& out) const {
    out.transforms.resize(_transforms.size());
    // assign rather than resize, because a reused pose still carries the marks of its last use.
    out.transformMask.assign(_transforms.size(), 0);
    out.properties.resize(_properties.size());
    out.propertyMask.assign(_properties.size(), 0);
    for (std::size_t i = 0; i < _transforms.size(); ++i) out.transforms[i] = _transforms[i].rest;
    for (std::size_t i = 0; i < _properties.size(); ++i) out.properties[i] = _properties[i].rest;
}

void PoseBinding::Sample(const AnimationClip& clip, float time, Pose& out) const {
    RestPose(out);
    auto it = _clips.find(&clip);
    // A clip that was never added yields the plain rest pose with nothing marked.
    if (it == _clips.end()) return;
    const BoundClip& bound = it->second;
    // Euler angles are gathered per channel first, then turned into one rotation.
    std::vector<Vector3>& euler = _euler;
    euler.resize(_transforms.size());
    // The scratch still holds angles from earlier samples. Starting from the rest angles means a
    // clip that animates only y keeps the rest x and z. As the buffer is shared, Sample calls on
    // one binding must not overlap.
    for (std::uint32_t channel : bound.rotated) euler[channel] = _transforms[channel].restEuler;
    for (const BoundCurve& c : bound.curves) {
        const float value = c.curve->Evaluate(time);
        if (c.field == PropertyField) {
            out.properties[c.channel] = value;
            out.propertyMask[c.channel] = 1;
            continue;
        }
        Pose::TransformSample& sample = out.transforms[c.channel];
        // Field 7, for instance, is axis 1 of the scale group: the y scale.
        const int axis = c.field % 3;
        if (c.field < 3)
            sample.position[axis] = value;
        else if (c.field < 6)
            euler[c.channel][axis] = value;
        else
            sample.scale[axis] = value;
        out.transformMask[c.channel] |= MaskOf(c.field);
    }
    // Done after the curve loop because a rotation needs all three angles, and curves may come in
    // any order.
    for (std::uint32_t channel : bound.rotated) out.transforms[channel].rotation = Maths::FromEuler(euler[channel]);
}

void PoseBinding::MarkAll(Pose& pose) {
    std::fill(pose.transformMask.begin(), pose.transformMask.end(), Pose::All);
    std::fill(pose.propertyMask.begin(), pose.propertyMask.end(), 1);
}

// Both poses must come from the same channel lists, as `b` is indexed by the sizes of `a` without
// a check. Masks do not limit the mix: a channel marked in one pose only fades to or from the
// value stored in the other, which after Sample is the rest value. With weight 0.25, 2 and 6 give
// 3.
void PoseBinding::Blend(const Pose& a, const Pose& b, float weight, Pose& out) {
    out = a;
    for (std::size_t i = 0; i < a.transforms.size(); ++i) {
        const Pose::TransformSample& from = a.transforms[i];
        const Pose::TransformSample& to = b.transforms[i];
        out.transforms[i] = {glm::mix(from.position, to.position, weight),
                             glm::slerp(from.rotation, to.rotation, weight), glm::mix(from.scale, to.scale, weight)};
        out.transformMask[i] = a.transformMask[i] | b.transformMask[i];
    }
    for (std::size_t i = 0; i < a.properties.size(); ++i) {
        out.properties[i] = glm::mix(a.properties[i], b.properties[i], weight);
        out.propertyMask[i] = a.propertyMask[i] | b.propertyMask[i];
    }
}

// Unlike Blend, this leaves channels that `over` does not mark untouched, so a layer changes only
// what its clips animate. Successive overlays build on each other: 2 overlaid by 6 at 0.5 gives 4,
// and then by 8 at 0.5 gives 6.
void PoseBinding::Overlay(Pose& base, const Pose& over, float weight) {
    for (std::size_t i = 0; i < base.transforms.size() && i < over.transforms.size(); ++i) {
        const std::uint8_t mask = over.transformMask[i];
        if (!mask) continue;
        Pose::TransformSample& to = base.transforms[i];
        const Pose::TransformSample& from = over.transforms[i];
        MixAxes(to.position, from.position, weight, mask, Pose::PositionX);
        if (mask & Pose::Rotation) to.rotation = glm::slerp(to.rotation, from.rotation, weight);
        MixAxes(to.scale, from.scale, weight, mask, Pose::ScaleX);
        // Marked whatever the weight, so at weight 0 Apply still writes the base value to this
        // channel.
        base.transformMask[i] |= mask;
    }
    for (std::size_t i = 0; i < base.properties.size() && i < over.properties.size(); ++i) {
        if (!over.propertyMask[i]) continue;
        base.properties[i] = glm::mix(base.properties[i], over.properties[i], weight);
        base.propertyMask[i] = 1;
    }
}

void PoseBinding::Apply(const Pose& pose) const {
    for (std::size_t i = 0; i < _transforms.size() && i < pose.transforms.size(); ++i) {
        const std::uint8_t mask = pose.transformMask[i];
        Transform* t = _transforms[i].target.Get();
        // A channel whose path was not found, or whose transform is gone, is skipped and the rest
        // are still written.
        if (!mask || !t) continue;
        const Pose::TransformSample& s = pose.transforms[i];
        // Axes that nothing marks keep what the transform has.
        Vector3 position = t->LocalPosition();
        Vector3 scale = t->LocalScale();
        // Weight 1 replaces a marked axis outright. With only the y bit set, x and z are written
        // back as just read.
        MixAxes(position, s.position, 1, mask, Pose::PositionX);
        MixAxes(scale, s.scale, 1, mask, Pose::ScaleX);
        // Setters run only on a difference, so a pose that repeats the current values leaves the
        // transform alone. Properties below are set without such a comparison.
        if (position != t->LocalPosition()) t->SetLocalPosition(position);
        if ((mask & Pose::Rotation) && t->LocalRotation() != s.rotation) t->SetLocalRotation(s.rotation);
        if (scale != t->LocalScale()) t->SetLocalScale(scale);
    }
    for (std::size_t i = 0; i < _properties.size() && i < pose.properties.size(); ++i) {
        const PropertyChannel& p = _properties[i];
        Component* target = p.target.Get();
        if (pose.propertyMask[i] && target && p.property) p.property->set(*target, pose.properties[i]);
    }
}

void PoseBinding::ApplyRestPose() const {
    Pose rest;
    RestPose(rest);
    // RestPose marks nothing, and Apply would then write nothing. Marking all cannot write a
    // default in place of a real rest value, since Resolve records the rest whenever it finds a
    // target.
    MarkAll(rest);
    Apply(rest);
}

}  // namespace engine
