#include "engine/particles/ParticleLayoutKind.h"

#include "engine/layout/LayoutJson.h"
#include "engine/layout/LayoutNodeFactory.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

Ptr<Node> createParticle(const rapidjson::Value& v) {
    const std::optional<std::string> file = LayoutJson::string(v, "file");
    if (!file || file->empty())
        logOnce("layout particle without file", "layout: a \"Particle\" without \"file\" emits nothing");
    Ptr<ParticleSystem> system = ParticleSystem::create(file.value_or(""));
    // Effects placed in screens often wait for their moment: "autoplay": false keeps them stopped.
    if (!LayoutJson::boolean(v, "autoplay").value_or(true)) system->stop();
    return system;
}

}  // namespace

void registerParticleLayoutKind() { LayoutNodeFactory::getInstance().registerKind("Particle", createParticle); }

}  // namespace engine
