#pragma once
// What a particle file says, as plain data: how a system emits and how each
// particle moves, grows and fades over its life. Every "varied" value is a
// centre and how far one particle's own draw may stray from it either way
// (uniformly), so a variance of 0 makes every particle alike.
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

struct Varied {
    float value = 0;
    float variance = 0;
    bool operator==(const Varied&) const = default;
};

// Channels 0..255; opacity is the fourth.
struct VariedColor {
    Varied r{255, 0}, g{255, 0}, b{255, 0}, a{255, 0};
    bool operator==(const VariedColor&) const = default;
};

// Relative: particles live in the system's own space and follow it (and its
// parents) when it moves. Free: a particle stays where it was emitted in
// design space while the emitter moves on, which leaves a trail.
enum class ParticlePositionType { Relative, Free };

struct ParticleSettings {
    static constexpr float kForever = -1.f;
    static constexpr float kSameAsStart = -1.f;
    static constexpr int kMaxParticlesLimit = 10000;

    float duration = kForever;  // seconds of emission after a (re)start
    float emissionRate = 0;     // particles per second while emitting
    int burst = 0;              // particles emitted at once on the first frame of a (re)start
    int maxParticles = 100;     // alive at once; emission beyond it is dropped
    Varied life{1, 0};          // seconds
    Varied speed{0, 0};         // points per second
    Varied angle{90, 0};        // degrees counter-clockwise from +x (90 = up)
    Vec2 gravity{};             // points per second squared
    Varied radialAccel{};       // away from the emitter centre (negative pulls in)
    Varied tangentialAccel{};   // counter-clockwise around the emitter centre
    Varied startSize{16, 0};    // side of the particle's square, points
    Varied endSize{kSameAsStart, 0};
    VariedColor startColor{};
    VariedColor endColor{};
    Varied startSpin{};  // rotation, degrees clockwise
    Varied endSpin{};
    Vec2 positionVar{};   // half extents of the emitting area
    std::string texture;  // picture (frame or file); empty: the default dot
    bool additive = false;
    ParticlePositionType positionType = ParticlePositionType::Relative;

    bool operator==(const ParticleSettings&) const = default;
};

}  // namespace engine
