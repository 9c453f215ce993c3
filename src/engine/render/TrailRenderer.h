#pragma once

#include <deque>

#include "engine/render/EffectRenderer.h"

namespace engine {

template <class T>
class Fields;

// A streak behind a moving object: it records the object's position as it moves (a new point every minVertexDistance
// metres), forgets points older than `time` seconds, and draws a camera-facing ribbon from startWidth and startColor
// at the object to endWidth and endColor at the oldest point.
class TrailRenderer : public EffectRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    float time = 0.3f;
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Forgets every point, so that a reused object draws no old streak.
    void Clear() { _points.clear(); }
    std::size_t PointCount() const { return _points.size(); }

    // Records the current position at `now` (game seconds) and drops old points; called once a frame before drawing.
    void Record(double now);

    EffectShape Shape() const override { return EffectShape::Band; }
    void WriteGeometry(const EffectView& view, EffectGeometry& out) const override;
    Aabb WorldBounds() const override;

protected:
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::deque<Point> _points;  // newest first
    Vector3 _head{0};
    double _now = 0;
};

}  // namespace engine
