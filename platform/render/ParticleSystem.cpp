/*
 * Keeps a list of live particles that bursts and a steady rate fill and ageing empties. OnCreate
 * registers the system with ParticleSimulation, whose Tick calls Simulate; that advances the live
 * particles and then lets EmitForCycle add new ones through Emit. Stop and the end of a cycle only
 * switch emission off, so particles already alive run on.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSimulation.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// A looping cycle shorter than this would burst every frame.
constexpr float kShortestCycle = 1e-3f;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

ParticleSystem::ParticleSystem() : _random(1) {}

void ParticleSystem::OnCreate() {
    _simulation = &Engine::Current()->Service<ParticleSimulation>();
    _simulation->systems.Add(*this);
    // Seeded before Play, whose burst already draws from the generator; until here it runs on the
    // constructor's fixed seed.
    _random = RandomState(_simulation->NextSeed());
    _particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnCreate) Play();
}

void ParticleSystem::OnDestroy() {
    if (_simulation) _simulation->systems.Remove(*this);
    _simulation = nullptr;
}

void ParticleSystem::Play() {
    _emitting = true;
    _played = true;
    _cycleTime = 0;
    _rateCarry = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    const Quaternion emitterRotation = transform().rotation();
    // The cap counts live particles and the surplus is dropped, not postponed: with 490 alive and
    // a maximum of 500, a burst of 20 adds 10.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle p;
        const Vector3 direction = emitterRotation * NextDirection();
        p.position = origin + direction * (radius * NextFloat());
        p.velocity = direction * speed.Lerp(NextFloat());
        p.rotation = randomRotation ? NextRotation() : emitterRotation;
        p.spinAxis = NextRotation() * Vector3::up();
        p.spinSpeed = spinSpeed.Lerp(NextFloat());
        p.lifetime = lifetime.Lerp(NextFloat());
        p.size = size.Lerp(NextFloat());
        if (startColors.empty()) {
            p.color = startColor;
        } else {
            // With 3 colours a draw of 0.7 gives 2.1 and picks index 2; the min below keeps the
            // index inside the list.
            const auto pick = static_cast<std::size_t>(NextFloat() * static_cast<float>(startColors.size()));
            p.color = startColors[std::min(pick, startColors.size() - 1)];
        }
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity. Without the floor at 0, a step of 0.6 s
    // would give -0.2 and send particles backwards.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so order is not kept. The index stays put because
            // the moved particle still needs its step.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity.y -= gravity * kGravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        if (p.spinSpeed != 0)
            p.rotation = (Quaternion::AngleAxis(p.spinSpeed * dt, p.spinAxis) * p.rotation).Normalized();
        ++i;
    }
    // Emitting after the loop means new particles are not aged or moved until the next step.
    if (_emitting) EmitForCycle(dt);
    if (destroyWhenPlayed && _played && !isPlaying()) {
        // Cleared first so that destruction is requested once per Play.
        _played = false;
        Destroy(sceneObject());
    }
}

void ParticleSystem::EmitForCycle(float dt) {
    _cycleTime += dt;
    if (emissionRate > 0) {
        // The fraction carries over between steps: at 10 per second and 0.25 s, 2.5 are due, 2 are
        // emitted and 0.5 stays, so the next step emits 3.
        _rateCarry += emissionRate * dt;
        const int due = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(due);
        Emit(due);
    }
    const float cycle = std::max(duration, kShortestCycle);
    if (_cycleTime < cycle) return;
    if (!looping) {
        _emitting = false;
        return;
    }
    // Keeps the overshoot so cycles don't drift. A step spanning several cycles still bursts once:
    // 2.25 s in a 1 s cycle leaves 0.25.
    _cycleTime = std::fmod(_cycleTime, cycle);
    Emit(burstCount);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const Color overLife = Color::Lerp(colorOverLifeStart, colorOverLifeEnd, p.lifeFraction());
    return Multiply(Multiply(material.color, p.color), overLife);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * (1.0f + (endSize - 1.0f) * p.lifeFraction());
}

float ParticleSystem::NextFloat() {
    // A float holds 24-bit integers exactly, so a 32-bit draw shifted by 8 and scaled by 2^-24
    // stays below 1.
    return static_cast<float>(_random.Next() >> 8) * (1.0f / 16777216.0f);
}

Vector3 ParticleSystem::NextDirection() {
    const float spreadRadians = std::clamp(spread, 0.0f, 180.0f) * kDegToRad;
    const float around = 2.0f * std::numbers::pi_v<float> * NextFloat();
    if (shape == ParticleShape::Ring) {
        const float tilt = spreadRadians * NextFloat();
        return {std::cos(tilt) * std::cos(around), std::sin(tilt), std::cos(tilt) * std::sin(around)};
    }
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap; an
    // even angle would crowd them around the axis. A spread of 90 degrees draws cosines from 1
    // down to 0.
    const float cosAngle = 1.0f - NextFloat() * (1.0f - std::cos(spreadRadians));
    const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
    return {sinAngle * std::cos(around), sinAngle * std::sin(around), cosAngle};
}

Quaternion ParticleSystem::NextRotation() {
    return Quaternion::Euler({360.0f * NextFloat(), 360.0f * NextFloat(), 360.0f * NextFloat()});
}

}  // namespace engine
