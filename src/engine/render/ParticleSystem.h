#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/EffectRenderer.h"

namespace engine {

template <class T>
class Fields;

struct ParticleBurst {
    float time = 0;  // seconds after the start of a cycle
    int count = 10;

    static void Describe(Fields<ParticleBurst>& fields);
};

enum class ParticleEmitShape { Sphere, Hemisphere, Cone };

struct ParticleSettings {
    float duration = 1;  // seconds of one cycle of emission
    bool looping = true;
    bool playOnEnable = true;
    Vector2 lifetime{1, 1};  // min, max seconds
    Vector2 speed{2, 2};     // min, max metres per second
    Vector2 size{0.3f, 0.3f};
    Color startColor{1, 1, 1, 1};
    Color startColorAlt{1, 1, 1, 1};  // each particle's colour is picked between the two
    // Multipliers over a particle's life: from 1 at birth to these at death.
    float endSize = 1;
    Color endColor{1, 1, 1, 1};
    float gravity = 0;  // multiples of 9.81 m/s², downwards
    float drag = 0;     // speed lost per second, as a fraction
    float rate = 10;    // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleEmitShape shape = ParticleEmitShape::Cone;
    float radius = 0;        // of the emitting sphere or the cone's base
    float angle = 25;        // cone half angle in degrees, opening along the object's forward (z)
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    int maxParticles = 500;

    static void Describe(Fields<ParticleSettings>& fields);
};

// Emits, moves and draws particles. Each update ages them, applies gravity and drag, and emits from the rate and
// the bursts of the current cycle. When it has stopped emitting (Stop, or the end of a cycle that does not loop) and
// its last particle has died, it tells every enabled component of its object through OnParticleSystemStopped, once
// per play. Disabling it clears it without that call; enabling it plays again when playOnEnable is set.
class ParticleSystem : public EffectRenderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    void Play();
    // Stops emitting; the particles alive live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Playing, or still showing particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    // Advances by `deltaSeconds` (the renderer calls it once a frame in the animation phase).
    void Simulate(float deltaSeconds);

    EffectShape Shape() const override { return EffectShape::Disc; }
    void WriteGeometry(const EffectView& view, EffectGeometry& out) const override;
    Aabb WorldBounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
    };
    void EmitOne();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Random _random{0x5eed};
    float _cycleTime = 0;
    float _emitDebt = 0;
    std::size_t _nextBurst = 0;
    bool _playing = false;
    bool _emitting = false;
};

}  // namespace engine
