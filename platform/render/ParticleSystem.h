#pragma once

#include <span>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/render/FloatRange.h"
#include "platform/render/Material.h"
#include "platform/render/MeshKind.h"
#include "platform/render/Particle.h"

namespace engine {

class ParticleSimulation;

// Where new particles head: a cone around the object's forward (+z), or a ring in its XZ plane tilted
// up towards +y by at most `spread` (dust that rolls out along the ground).
enum class ParticleShape { Cone, Ring };

// Bursts and looping emitters of small meshes, simulated on the CPU in world space: landing dust, a
// block's burst in its colour, win confetti. A particle's colour is material colour x start colour x
// colour over life; its size shrinks or grows linearly towards `endSize` x its start size.
class ParticleSystem : public Component {
public:
    MeshKind mesh = MeshKind::Cube;
    Material material;
    bool playOnCreate = false;
    bool looping = false;
    // Once played and every particle has died, the effect's object is destroyed: a burst left behind by
    // an object that is gone cleans up after itself.
    bool destroyWhenPlayed = false;
    float duration = 1.0f;   // seconds of one emission cycle
    int burstCount = 20;     // emitted at the start of each cycle
    float emissionRate = 0;  // particles per second during a cycle
    int maxParticles = 500;
    ParticleShape shape = ParticleShape::Cone;
    float spread = 25.0f;  // degrees
    float radius = 0;      // particles start up to this far out along their direction
    FloatRange lifetime{0.6f, 1.0f};
    FloatRange speed{2.0f, 4.0f};
    FloatRange size{0.1f, 0.2f};
    float endSize = 1.0f;
    FloatRange spinSpeed{0, 0};  // degrees per second
    bool randomRotation = true;
    float gravity = 1.0f;  // multiples of 9.81 m/s^2 downwards
    float drag = 0;        // share of the speed lost per second
    Color startColor = Color::white();
    std::vector<Color> startColors;  // when given, each particle picks one of these instead
    Color colorOverLifeStart = Color::white();
    Color colorOverLifeEnd = Color::white();

    template <class V>
    void Fields(V& v) {
        v("mesh", mesh);
        v("material", material);
        v("playOnCreate", playOnCreate);
        v("looping", looping);
        v("destroyWhenPlayed", destroyWhenPlayed);
        v("duration", duration);
        v("burstCount", burstCount);
        v("emissionRate", emissionRate);
        v("maxParticles", maxParticles);
        v("shape", shape);
        v("spread", spread);
        v("radius", radius);
        v("lifetime", lifetime);
        v("speed", speed);
        v("size", size);
        v("endSize", endSize);
        v("spinSpeed", spinSpeed);
        v("randomRotation", randomRotation);
        v("gravity", gravity);
        v("drag", drag);
        v("startColor", startColor);
        v("startColors", startColors);
        v("colorOverLifeStart", colorOverLifeStart);
        v("colorOverLifeEnd", colorOverLifeEnd);
    }

    ParticleSystem();
    void OnCreate() override;
    void OnDestroy() override;

    // Starts a new emission cycle with its burst at once; particles still alive play on.
    void Play();
    // Ends emission; live particles play out.
    void Stop();
    // Removes every live particle.
    void Clear();
    void Emit(int count);
    // Emitting, or particles still alive.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    bool isEmitting() const { return _emitting; }
    std::size_t particleCount() const { return _particles.size(); }
    std::span<const Particle> particles() const { return _particles; }

    // Ages, moves and emits by `dt` seconds; the simulation service calls it every frame.
    void Simulate(float dt);
    // Colour and size of a particle at its age.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

private:
    float NextFloat();
    Vector3 NextDirection();
    Quaternion NextRotation();
    void EmitForCycle(float dt);

    ParticleSimulation* _simulation = nullptr;
    RandomState _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _played = false;
    float _cycleTime = 0;
    float _rateCarry = 0;
};

}  // namespace engine
