#include "game/powerups/ParticleLibrary.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"

namespace {
std::unique_ptr<ParticleLibrary>& Instance() {
    static std::unique_ptr<ParticleLibrary> instance;
    return instance;
}

constexpr float kBurstSeconds = 3.f;
constexpr float kUntilRemoved = 99999.9f;
constexpr const char* kColourNames[] = {"Yellow", "Red", "Blue", "Green", "Purple", "Orange"};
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
    for (const char* colour : kColourNames) {
        solidExplosions.push_back(MakeTemplate(std::string("particle/solid") + colour + ".csb"));
        discoWhirls.push_back(MakeTemplate(std::string("particle/itemDisco") + colour + ".csb"));
        discoExplosions.push_back(MakeTemplate(std::string("particle/disco") + colour + "Explode.csb"));
    }
    bubbleExplosion = MakeTemplate("particle/waterdrop.csb");
    specialItemCreation = MakeTemplate("particle/goalStar.csb");
    comboHint = MakeTemplate("particle/itemMixable.csb");
    bombExplosion = MakeTemplate("particle/itemBomb.csb");
    discoSuction = MakeTemplate("particle/itemDiscoBeforeExplode.csb");
    discoExplode = MakeTemplate("particle/itemDiscoExplode.csb");
}

engine::Node* ParticleLibrary::EffectLayer() {
    Level* level = LevelBuilder::ActiveLevel;
    LevelBuilder* builder = level ? level->get_Builder() : nullptr;
    return builder ? builder->boardNode.get() : nullptr;
}

engine::Node* ParticleLibrary::showParticle(engine::Node* templateNode, engine::Vec2 position, float minSeconds) {
    engine::Node* layer = EffectLayer();
    if (!templateNode || !layer) return nullptr;
    engine::Ptr<engine::Node> copy = templateNode->clone();
    copy->setPosition(position);
    layer->addChild(copy, kParticleDrawOrder);
    copy->runAction(engine::Sequence::create(engine::DelayTime::create(minSeconds), engine::RemoveSelf::create()));
    return copy.get();
}

engine::Node* ParticleLibrary::ByColour(const std::vector<engine::Ptr<engine::Node>>& family, MatchType colour) {
    if (!IsCubeColor(colour)) return nullptr;
    const auto index = static_cast<size_t>(MatchTypeIndex(colour));
    return index < family.size() ? family[index].get() : nullptr;
}

engine::Node* ParticleLibrary::explodeSolid(ItemType kind, engine::Vec2 position) {
    return showParticle(ByColour(solidExplosions, ItemTypeAsMatchType(kind)), position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeBubble(engine::Vec2 position) {
    return showParticle(bubbleExplosion.get(), position, kBurstSeconds);
}

engine::Node* ParticleLibrary::createSpecialItem(engine::Vec2 position) {
    return showParticle(specialItemCreation.get(), position, kBurstSeconds);
}

engine::Node* ParticleLibrary::showComboHint(engine::Vec2 position) {
    engine::Node* glow = showParticle(comboHint.get(), position - engine::Vec2{0.f, kComboHintDrop}, kUntilRemoved);
    if (glow) glow->setLocalZOrder(kComboHintDrawOrder);
    return glow;
}

engine::Node* ParticleLibrary::explodeBomb(engine::Vec2 position) {
    return showParticle(bombExplosion.get(), position, kBurstSeconds);
}

engine::Node* ParticleLibrary::showDiscoWhirl(MatchType colour, engine::Vec2 position) {
    engine::Node* whirlTemplate = ByColour(discoWhirls, colour);
    engine::Node* layer = EffectLayer();
    if (!whirlTemplate || !layer) return nullptr;
    engine::Ptr<engine::Node> copy = whirlTemplate->clone();
    copy->setPosition(position);
    layer->addChild(copy, kParticleDrawOrder);
    return copy.get();
}

engine::Node* ParticleLibrary::showDiscoSuction(engine::Vec2 position) {
    return showParticle(discoSuction.get(), position, kBurstSeconds);
}

engine::Node* ParticleLibrary::showDiscoExplode(engine::Vec2 position) {
    return showParticle(discoExplode.get(), position, kBurstSeconds);
}

engine::Node* ParticleLibrary::explodeDisco(MatchType colour, engine::Vec2 position) {
    return showParticle(ByColour(discoExplosions, colour), position, kBurstSeconds);
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::createRocketTrail() const {
    engine::Ptr<engine::ParticleSystem> fire = engine::ParticleSystem::create(kRocketFireFile);
    fire->addChild(engine::ParticleSystem::create(kRocketStarsFile));
    return fire;
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoRay() const {
    return engine::ParticleSystem::create(kDiscoRayFile);
}

engine::Ptr<engine::ParticleSystem> ParticleLibrary::cloneDiscoCellPoint() const {
    return engine::ParticleSystem::create(kDiscoCellPointFile);
}
