#pragma once
// Lets layout files hold particle systems: registers the kind "Particle"
// with the LayoutNodeFactory (fields "file" and "autoplay", docs/assets.md,
// "Particle files"). Call once at start-up, before the first layout loads;
// calling again does no harm.
namespace engine {

void registerParticleLayoutKind();

}  // namespace engine
