#pragma once
// A node that emits and draws particles as tinted squares of one picture.
//
// It advances itself with the frame loop: entering the running scene
// schedules its per-frame update, leaving it (or cleanup) stops it, so a
// system off stage stands still. All randomness comes from the system's
// own generator, seeded from its file name (or setSeed), never from the
// game's random source: cosmetic particles cannot change a replay, and the
// same system run for the same frames always looks the same.
//
// Emitting ("active") and living particles are separate: stop() ends
// emission and lets the particles already out live their lives; reset()
// clears them and starts emission over. A system flagged to remove itself
// on finish leaves its parent on the frame its emission is over and its
// last particle has died.
//
// A missing picture falls back to the default dot "particle/trail.png",
// and without that to solid squares (logged once); a missing or broken
// file gives a system that emits nothing.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SpriteFrame.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr const char* kDefaultPicture = "particle/trail.png";

    // One particle as it is now. Positions are in the system's space
    // (relative) or in design space (free).
    struct Particle {
        Vec2 position;
        Vec2 origin;  // the emitter centre it flies from (radial and tangential pulls)
        Vec2 velocity;
        float radialAccel = 0;
        float tangentialAccel = 0;
        float size = 0, sizePerSecond = 0;
        float rotation = 0, rotationPerSecond = 0;  // degrees clockwise
        float color[4] = {};                        // r, g, b, opacity in 0..255
        float colorPerSecond[4] = {};
        float timeToLive = 0;
        float life = 0;  // what it was given at birth
    };

    ParticleSystem();
    // A system of the file's settings (read once, then from the cache).
    // Never null: a missing or broken file gives a system that emits nothing.
    static Ptr<ParticleSystem> create(const std::string& file);
    static Ptr<ParticleSystem> create(const ParticleSettings& settings);

    // --- settings ---
    const std::string& getFile() const { return file_; }
    bool isLoaded() const { return loaded_; }  // the file was read
    const ParticleSettings& getSettings() const { return settings_; }
    // Takes effect for particles emitted from now on; resolves the picture again.
    void setSettings(const ParticleSettings& settings);
    ParticlePositionType getPositionType() const { return settings_.positionType; }
    void setPositionType(ParticlePositionType type) { settings_.positionType = type; }
    float getDuration() const { return settings_.duration; }
    void setDuration(float seconds) { settings_.duration = seconds < 0 ? ParticleSettings::kForever : seconds; }
    // The picture particles are drawn with; nullptr draws solid squares.
    const Ptr<SpriteFrame>& getPicture() const { return picture_; }

    // --- running ---
    void reset();  // clears the particles and starts emitting again
    void stop();   // no more emission; living particles live on
    bool isActive() const { return active_; }
    // Emission is over and no particle is left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Restarts the generator from `seed` (clones share their original's).
    void setSeed(uint32_t seed);
    uint32_t getSeed() const { return seed_; }

    // One step: emit, then age and move every particle by dt. Called by the
    // frame loop while on stage; tests and tools may call it directly.
    void update(float dt);

    // --- node ---
    void onEnter() override;
    void onExit() override;
    void draw(DrawContext& ctx) const override;
    // Same settings, picture, seed, flags and emitting state, with no
    // particles out yet; children are copied as every node copies them.
    Ptr<Node> clone() const override;

private:
    void emit(int count);
    void spawn(Particle& p);
    void advance(Particle& p, float dt) const;
    float spread(const Varied& v);  // value +- variance, uniformly
    void resolvePicture();
    void finishIfDone();

    std::string file_;
    bool loaded_ = true;
    ParticleSettings settings_;
    Ptr<SpriteFrame> picture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool burstPending_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;       // seconds since the last (re)start
    double emitBacklog_ = 0;  // fraction of a particle owed by the emission rate
    uint32_t seed_ = 0;
    std::minstd_rand random_;
};

}  // namespace engine
