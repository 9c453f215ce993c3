#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

namespace engine {

class AnimationClip;
class ClassRegistry;
class Component;
class Curve;
class Transform;
class TypeInfo;
struct AnimatedProperty;

// Values for every channel of a PoseBinding, and which of them a source animates.
struct Pose {
    // Position and scale are marked per axis, so that a layer can own one axis; rotation is one value.
    enum Mask : std::uint8_t { PositionX = 1, Rotation = 8, ScaleX = 16, All = 127 };
    struct TransformSample {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
    };
    std::vector<TransformSample> transforms;
    std::vector<float> properties;
    std::vector<std::uint8_t> transformMask;  // Mask bits; PositionX << axis, ScaleX << axis
    std::vector<std::uint8_t> propertyMask;
};

// The objects and properties that a set of clips animates below one root, found by path, with the rest pose they
// had when first bound. Clips are sampled into poses, poses blended, and the result written to the objects.
class PoseBinding {
public:
    // Forgets every channel, then binds the clips below `root`.
    void Bind(Transform& root, ClassRegistry& registry, const std::vector<const AnimationClip*>& clips);
    // Adds the channels of one more clip (nothing when it is bound already).
    void Add(const AnimationClip& clip);
    // Finds the targets again by path; the rest pose of a target already seen is kept.
    void Rebind();
    bool Empty() const { return _transforms.empty() && _properties.empty(); }

    // The rest pose, nothing marked.
    void RestPose(Pose& out) const;
    // The rest pose with `clip` at `time` seconds over it; marks what the clip animates.
    void Sample(const AnimationClip& clip, float time, Pose& out) const;
    // Marks every channel, so that writing the pose puts what no clip animates back to its rest value.
    static void MarkAll(Pose& pose);
    // `out` (neither `a` nor `b`) = from `a` towards `b` by `weight` (0 is a, 1 is b); marks what either marks.
    static void Blend(const Pose& a, const Pose& b, float weight, Pose& out);
    // Moves the channels that `over` marks towards it by `weight`.
    static void Overlay(Pose& base, const Pose& over, float weight);

    // Writes the marked channels to their targets.
    void Apply(const Pose& pose) const;
    // Writes the rest pose to every bound target.
    void ApplyRestPose() const;

private:
    struct TransformChannel {
        std::string path;
        Ref<Transform> target;
        bool hasRest = false;
        Pose::TransformSample rest;
        Vector3 restEuler{0};
    };
    struct PropertyChannel {
        std::string path;
        std::string className;
        std::string propertyName;
        const AnimatedProperty* property = nullptr;
        Ref<Component> target;
        bool hasRest = false;
        float rest = 0;
    };
    // A curve of a clip and what it drives: fields 0-2 position, 3-5 Euler angles, 6-8 scale, 9 a property.
    struct BoundCurve {
        const Curve* curve = nullptr;
        std::uint32_t channel = 0;
        std::uint8_t field = 0;
    };
    struct BoundClip {
        std::vector<BoundCurve> curves;
        std::vector<std::uint32_t> rotated;  // transform channels whose Euler angles the clip animates
    };

    std::uint32_t TransformChannelFor(const std::string& path);
    std::uint32_t PropertyChannelFor(const std::string& path, const std::string& className,
                                     const std::string& propertyName);
    void Resolve(TransformChannel& channel);
    void Resolve(PropertyChannel& channel);

    Ref<Transform> _root;
    ClassRegistry* _registry = nullptr;
    std::vector<TransformChannel> _transforms;
    std::vector<PropertyChannel> _properties;
    std::unordered_map<const AnimationClip*, BoundClip> _clips;
    mutable std::vector<Vector3> _euler;  // scratch of Sample
};

}  // namespace engine
