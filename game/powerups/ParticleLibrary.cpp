#include "game/powerups/ParticleLibrary.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "game/board/MatchType.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"

namespace {
std::unique_ptr<ParticleLibrary>& Instance() {
    static std::unique_ptr<ParticleLibrary> instance;
    return instance;
}

constexpr int kParticleDrawOrder = 400;
constexpr float kBurstSeconds = 3.f;
}  // namespace

ParticleLibrary& ParticleLibrary::getInstance() {
    if (!Instance()) {
        Instance().reset(new ParticleLibrary());
        Instance()->init();
    }
    return *Instance();
}

void ParticleLibrary::cleanUp() { Instance().reset(); }

engine::Ptr<engine::Node> ParticleLibrary::MakeTemplate(const std::string& file) {
    auto node = engine::Node::create();
    node->setName(file);
    return node;
}

void ParticleLibrary::init() {
    if (!solidExplosions.empty()) return;
    for (const char* colour : {"Yellow", "Red", "Blue", "Green", "Purple", "Orange"}) {
        solidExplosions.push_back(MakeTemplate(std::string("particle/solid") + colour + ".csb"));
    }
    bubbleExplosion = MakeTemplate("particle/waterdrop.csb");
}

engine::Node* ParticleLibrary::showParticle(engine::Node* templateNode, engine::Vec2 position, float minSeconds) {
    Level* level = LevelBuilder::ActiveLevel;
    LevelBuilder* builder = level ? level->get_Builder() : nullptr;
    if (!templateNode || !builder || !builder->boardNode) return nullptr;
    engine::Ptr<engine::Node> copy = templateNode->clone();
    copy->setPosition(position);
    builder->boardNode->addChild(copy, kParticleDrawOrder);
    copy->runAction(engine::Sequence::create(engine::DelayTime::create(minSeconds), engine::RemoveSelf::create()));
    return copy.get();
}

engine::Node* ParticleLibrary::explodeSolid(ItemType kind, engine::Vec2 position) {
    const MatchType colour = ItemTypeAsMatchType(kind);
    if (!IsCubeColor(colour)) return nullptr;
    return showParticle(solidExplosions[static_cast<size_t>(MatchTypeIndex(colour))].get(), position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeBubble(engine::Vec2 position) {
    return showParticle(bubbleExplosion.get(), position, kBurstSeconds);
}
