/*
 * Runs a particle effect in steps: Simulate moves the living particles, removes those whose time
 * is up and then adds new ones, and WriteGeometry turns them into quads that face the view.
 * _playing lasts from Play until emission has ended and no particle is left, or until the system
 * is disabled; _emitting covers just the part in which the cycle adds particles. Positions are in
 * world space or the object's own, as the worldSpace setting says.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void ParticleSystem::Play() {
    // While _playing still holds, the cycle position, the emission debt and the random sequence
    // carry on as they are.
    if (!_playing) {
        _cycleTime = 0;
        _emitDebt = 0;
        _nextBurst = 0;
        // Each play draws its own sequence, the same for the same object in every run.
        _random.Seed(static_cast<std::uint64_t>(InstanceId()) * 0x9e3779b97f4a7c15ull);
    }
    _playing = true;
    _emitting = true;
}

void ParticleSystem::Stop(bool clear) {
    // _playing stays set, even with clear, so that a later Simulate can end the play and report
    // it.
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
    const ParticleSettings& s = _settings;
    Vector3 direction;
    Vector3 offset{0};
    switch (s.shape) {
        case ParticleEmitShape::Sphere:
        case ParticleEmitShape::Hemisphere: {
            // A uniform direction on the sphere; the hemisphere keeps the half along forward.
            const float z = _random.Range(-1.0f, 1.0f);
            const float a = _random.Range(0.0f, 6.2831853f);
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {r * std::cos(a), r * std::sin(a), z};
            if (s.shape == ParticleEmitShape::Hemisphere) direction.z = std::abs(direction.z);
            offset = direction * (s.radius * _random.Value());
            break;
        }
        case ParticleEmitShape::Cone: {
            const float spread = glm::radians(std::clamp(s.angle, 0.0f, 89.0f));
            const float cosMax = std::cos(spread);
            const float z = _random.Range(cosMax, 1.0f);
            const float a = _random.Range(0.0f, 6.2831853f);
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {r * std::cos(a), r * std::sin(a), z};
            // The square root spreads the starts evenly over the disc: a value of 0.25 gives half
            // the radius, and that inner disc has a quarter of the area. Sharing the angle a makes
            // particles lean outward from where they start.
            const float d = s.radius * std::sqrt(_random.Value());
            offset = {d * std::cos(a), d * std::sin(a), 0};
            break;
        }
    }
    Particle p;
    p.position = offset;
    p.velocity = direction * _random.Range(s.speed.x, s.speed.y);
    if (s.worldSpace) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(offset);
        // Rotation alone, so the object's scale moves the start point without changing the speed.
        p.velocity = t.Rotation() * p.velocity;
    }
    p.color = Lerp(s.startColor, s.startColorAlt, _random.Value());
    p.size = _random.Range(s.size.x, s.size.y);
    p.age = 0;
    // Kept above zero because WriteGeometry divides by it.
    p.lifetime = std::max(1e-3f, _random.Range(s.lifetime.x, s.lifetime.y));
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (!_playing && _particles.empty()) return;
    const ParticleSettings& s = _settings;

    // Age and move the living ones first, so that a particle born this frame starts at its emitter.
    const Vector3 gravity = s.worldSpace ? Vector3(0, -9.81f * s.gravity, 0)
                                         : glm::inverse(GetTransform().Rotation()) * Vector3(0, -9.81f * s.gravity, 0);
    // Clamped so that strong drag halts a particle instead of reversing it: over 0.1 s, drag 2
    // keeps 0.8 of the velocity and drag 20 keeps 0.
    const float keep = std::max(0.0f, 1.0f - s.drag * deltaSeconds);
    for (Particle& p : _particles) {
        p.age += deltaSeconds;
        p.velocity = (p.velocity + gravity * deltaSeconds) * keep;
        p.position += p.velocity * deltaSeconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_emitting) {
        // A looping cycle of zero length would take steps of 0 and never use up the remaining
        // time.
        const float duration = std::max(1e-3f, s.duration);
        float remaining = deltaSeconds;
        while (_emitting && remaining > 0) {
            // Splits the frame where cycles end: from the start of a looping 1 s cycle, 2.5 s runs
            // as 1, 1 and 0.5.
            const float step = std::min(remaining, duration - _cycleTime);
            _emitDebt += s.rate * step;
            // The fraction is carried over: at rate 10, steps of 0.25 s emit 2, then 3.
            const int count = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(count);
            Emit(count);
            _cycleTime += step;
            remaining -= step;
            // Bursts need to be sorted by time, since the walk stops at the first one still ahead.
            // One set later than the duration is not reached.
            while (_nextBurst < s.bursts.size() && s.bursts[_nextBurst].time <= _cycleTime)
                Emit(s.bursts[_nextBurst++].count);
            if (_cycleTime >= duration) {
                if (s.looping) {
                    _cycleTime = 0;
                    _nextBurst = 0;
                } else {
                    _emitting = false;
                }
            }
        }
    }

    if (_playing && !_emitting && _particles.empty()) {
        // Cleared before the call, so that a handler calling Play during it starts a new play that
        // is not undone here.
        _playing = false;
        GetWorld().RaiseParticleSystemStopped(Object());
    }
}

void ParticleSystem::WriteGeometry(const EffectView& view, EffectGeometry& out) const {
    const Matrix4* local = _settings.worldSpace ? nullptr : &GetTransform().LocalToWorld();
    // Farthest first, for blended materials; additive ones do not mind the order.
    std::vector<std::pair<float, const Particle*>> order;
    order.reserve(_particles.size());
    for (const Particle& p : _particles) {
        const Vector3 at = local ? Vector3(*local * Vector4(p.position, 1)) : p.position;
        // The depth is negated so that the ascending sort puts depth 10 before depth 4.
        order.emplace_back(-glm::dot(at - view.position, view.forward), &p);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, p] : order) {
        const float t = std::clamp(p->age / p->lifetime, 0.0f, 1.0f);
        // With size 0.4 and endSize 0, half goes from 0.2 at birth to 0.1 at mid-life. The
        // object's scale does not enter into it.
        const float half = 0.5f * p->size * (1 + (_settings.endSize - 1) * t);
        const Color color = Multiply(p->color, Lerp({1, 1, 1, 1}, _settings.endColor, t));
        const Vector3 at = local ? Vector3(*local * Vector4(p->position, 1)) : p->position;
        const Vector3 r = view.right * half, u = view.up * half;
        out.Quad(at - r - u, at + r - u, at + r + u, at - r + u, ToBytes(color));
    }
}

Aabb ParticleSystem::WorldBounds() const {
    Aabb b;
    const Matrix4* local = _settings.worldSpace ? nullptr : &GetTransform().LocalToWorld();
    float largest = 0;
    for (const Particle& p : _particles) {
        b.Encapsulate(local ? Vector3(*local * Vector4(p.position, 1)) : p.position);
        largest = std::max(largest, p.size);
    }
    // Size changes linearly, so a particle is largest at birth or at death. The margin is a whole
    // size, while a quad's corner lies about 0.71 sizes from its middle.
    b.Expand(largest * std::max(1.0f, _settings.endSize));
    return b;
}

void ParticleSystem::OnEnable() {
    EffectRenderer::OnEnable();
    if (_settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    // Leaves Simulate no play to report as stopped, and makes the next Play start a fresh cycle.
    _playing = false;
    _emitting = false;
    EffectRenderer::OnDisable();
}

}  // namespace engine
