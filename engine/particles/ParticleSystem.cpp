#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/DrawContext.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/particles/ParticleFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kUpdateKey = "particles";
constexpr uint32_t kCodeSeed = 0x5eed1e55u;
// Sums of 1/60 s steps drift by a few ulps; without this slack a particle of
// life 0.5 s would die after 30 or 31 frames depending on rounding luck.
constexpr float kTimeSlack = 1e-4f;
constexpr double kEmitSlack = 1e-6;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

// FNV-1a: stable across compilers and runs, unlike std::hash.
uint32_t seedFromName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

float clamp255(float v) { return std::clamp(v, 0.f, 255.f); }

uint8_t tint(float channel, uint8_t displayed) {
    return static_cast<uint8_t>(std::lround(clamp255(channel) * displayed / 255.f));
}

// A frame with a picture behind it; placeholders count as missing.
Ptr<SpriteFrame> usable(const Ptr<SpriteFrame>& frame) { return frame && !frame->isPlaceholder() ? frame : nullptr; }

}  // namespace

ParticleSystem::ParticleSystem() { setSeed(kCodeSeed); }

Ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    const ParticleFileResult& read = ParticleFile::load(file);
    Ptr<ParticleSystem> system = make<ParticleSystem>();
    system->file_ = file;
    system->setSeed(seedFromName(file));
    if (read.loaded) {
        system->setSettings(read.settings);
    } else {
        system->loaded_ = false;
        system->settings_.maxParticles = 0;
        system->active_ = false;
    }
    return system;
}

Ptr<ParticleSystem> ParticleSystem::create(const ParticleSettings& settings) {
    Ptr<ParticleSystem> system = make<ParticleSystem>();
    system->setSettings(settings);
    return system;
}

void ParticleSystem::setSettings(const ParticleSettings& settings) {
    settings_ = settings;
    resolvePicture();
}

void ParticleSystem::resolvePicture() {
    const SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    const std::string wanted = settings_.texture.empty() ? kDefaultPicture : settings_.texture;
    picture_ = usable(frames.resolve(wanted));
    if (picture_) return;
    if (wanted != kDefaultPicture) {
        logOnce("particle picture " + wanted, "particle: missing picture " + wanted + ", " + kDefaultPicture + " used");
        picture_ = usable(frames.resolve(kDefaultPicture));
        if (picture_) return;
    }
    logOnce(std::string("particle picture ") + kDefaultPicture,
            std::string("particle: missing picture ") + kDefaultPicture + ", solid squares drawn");
}

void ParticleSystem::setSeed(uint32_t seed) {
    seed_ = seed;
    random_.seed(seed);
}

float ParticleSystem::spread(const Varied& v) {
    // Our own mapping to [-1, 1]: the standard distributions differ between libraries.
    const double unit = static_cast<double>(random_() - std::minstd_rand::min()) /
                        static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    return v.value + v.variance * static_cast<float>(unit * 2.0 - 1.0);
}

// --- running ---

void ParticleSystem::reset() {
    particles_.clear();
    active_ = true;
    burstPending_ = true;
    elapsed_ = 0;
    emitBacklog_ = 0;
}

void ParticleSystem::stop() {
    active_ = false;
    burstPending_ = false;
    emitBacklog_ = 0;
}

void ParticleSystem::update(float dt) {
    if (!(dt > 0)) dt = 0;  // negative and NaN deltas too
    // Age first, then emit: a particle of life L is drawn for L / dt frames
    // from its birth point, and a stream holds rate x life particles.
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive > kTimeSlack) advance(p, dt);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= kTimeSlack; });
    if (active_) {
        if (burstPending_) {
            burstPending_ = false;
            emit(settings_.burst);
        }
        emitBacklog_ += static_cast<double>(settings_.emissionRate) * dt;
        const double due = std::floor(emitBacklog_ + kEmitSlack);
        emitBacklog_ = std::max(0.0, emitBacklog_ - due);
        // A long frame cannot owe more than the cap allows anyway.
        emit(static_cast<int>(std::min(due, static_cast<double>(ParticleSettings::kMaxParticlesLimit))));
        elapsed_ += dt;
        if (settings_.duration >= 0 && elapsed_ >= settings_.duration - kTimeSlack) active_ = false;
    }
    finishIfDone();
}

void ParticleSystem::emit(int count) {
    // Beyond the cap the particles are dropped, not queued: no catch-up burst later.
    count = std::min(count, settings_.maxParticles - getParticleCount());
    for (int i = 0; i < count; ++i) {
        spawn(particles_.emplace_back());
        // A particle without life is never seen (its draws are still taken).
        if (particles_.back().timeToLive <= kTimeSlack) particles_.pop_back();
    }
}

void ParticleSystem::spawn(Particle& p) {
    const ParticleSettings& s = settings_;
    // One fixed order of draws per particle, whatever the settings, so a
    // change of one value never reshuffles the others.
    p.life = std::max(0.f, spread(s.life));
    p.timeToLive = p.life;
    const Vec2 offset{spread({0, s.positionVar.x}), spread({0, s.positionVar.y})};
    const float angle = spread(s.angle) * kDegrees;
    const float speed = spread(s.speed);
    p.radialAccel = spread(s.radialAccel);
    p.tangentialAccel = spread(s.tangentialAccel);
    const float startSize = std::max(0.f, spread(s.startSize));
    const float drawnEnd = std::max(0.f, spread(s.endSize));
    const float endSize = s.endSize.value == ParticleSettings::kSameAsStart ? startSize : drawnEnd;
    const Varied* starts[4] = {&s.startColor.r, &s.startColor.g, &s.startColor.b, &s.startColor.a};
    const Varied* ends[4] = {&s.endColor.r, &s.endColor.g, &s.endColor.b, &s.endColor.a};
    float startColor[4], endColor[4];
    for (int c = 0; c < 4; ++c) startColor[c] = clamp255(spread(*starts[c]));
    for (int c = 0; c < 4; ++c) endColor[c] = clamp255(spread(*ends[c]));
    const float startSpin = spread(s.startSpin);
    const float endSpin = spread(s.endSpin);

    const float perSecond = p.life > 0 ? 1.f / p.life : 0.f;
    p.size = startSize;
    p.sizePerSecond = (endSize - startSize) * perSecond;
    p.rotation = startSpin;
    p.rotationPerSecond = (endSpin - startSpin) * perSecond;
    for (int c = 0; c < 4; ++c) {
        p.color[c] = startColor[c];
        p.colorPerSecond[c] = (endColor[c] - startColor[c]) * perSecond;
    }
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (s.positionType == ParticlePositionType::Free) {
        const Affine world = nodeToWorldTransform();
        p.origin = world.apply({0, 0});
        p.position = world.apply(offset);
    } else {
        p.origin = {0, 0};
        p.position = offset;
    }
}

void ParticleSystem::advance(Particle& p, float dt) const {
    const Vec2 away = p.position - p.origin;
    const float distance = away.length();
    const Vec2 radial = distance > 0 ? away * (1.f / distance) : Vec2{};
    const Vec2 tangential{-radial.y, radial.x};
    const Vec2 accel = settings_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
    p.velocity += accel * dt;
    p.position += p.velocity * dt;
    p.size = std::max(0.f, p.size + p.sizePerSecond * dt);
    p.rotation += p.rotationPerSecond * dt;
    for (int c = 0; c < 4; ++c) p.color[c] = clamp255(p.color[c] + p.colorPerSecond[c] * dt);
}

void ParticleSystem::finishIfDone() {
    if (!autoRemove_ || !isFinished() || !getParent()) return;
    const Ptr<ParticleSystem> keep(this);  // the parent may hold the last reference
    removeFromParent(true);
}

// --- node ---

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void ParticleSystem::onExit() {
    unschedule(kUpdateKey);
    Node::onExit();
}

void ParticleSystem::draw(DrawContext& ctx) const {
    if (particles_.empty()) return;
    Affine toDesign = ctx.world;
    if (settings_.positionType == ParticlePositionType::Free) {
        // Free particles are stored in world space; map them through this
        // node's space so an offscreen walk with its own root still fits.
        const Affine world = nodeToWorldTransform();
        toDesign = world.a * world.d - world.b * world.c == 0.f ? Affine{} : ctx.world * world.inverse();
    }
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        if (half <= 0 || p.color[3] < 0.5f) continue;
        const float rad = -p.rotation * kDegrees;  // clockwise in a y-up space
        const float cs = std::cos(rad), sn = std::sin(rad);
        const auto corner = [&](float x, float y) {
            return toDesign.apply({p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs});
        };
        DrawCommand cmd;
        cmd.kind = picture_ ? DrawCommand::Kind::TexturedQuad : DrawCommand::Kind::SolidQuad;
        cmd.corners[0] = corner(-half, -half);
        cmd.corners[1] = corner(half, -half);
        cmd.corners[2] = corner(half, half);
        cmd.corners[3] = corner(-half, half);
        cmd.color = Color4{tint(p.color[0], ctx.color.r), tint(p.color[1], ctx.color.g), tint(p.color[2], ctx.color.b),
                           tint(p.color[3], ctx.opacity)};
        cmd.blend = settings_.additive ? BlendMode::Additive : BlendMode::Normal;
        if (picture_) {
            cmd.texturePath = picture_->getTexture()->getPath();
            cmd.src = picture_->getRegionInTexture();
            cmd.srcRotated = picture_->isRotated();
        }
        ctx.list.commands.push_back(std::move(cmd));
    }
}

Ptr<Node> ParticleSystem::clone() const {
    Ptr<ParticleSystem> copy = make<ParticleSystem>();
    copy->file_ = file_;
    copy->loaded_ = loaded_;
    copy->settings_ = settings_;
    copy->picture_ = picture_;
    copy->active_ = active_;  // a stopped template gives stopped copies
    copy->autoRemove_ = autoRemove_;
    copy->setSeed(seed_);
    copyPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
