#pragma once
// The board's effect templates, played as copies at board positions. Game
// code never loads an effect file itself; it calls a named operation here.
// Particle systems (".plist") are real systems cloned from their file.
// Layout effects (".csb") are, until the catalogue loads their files, empty
// nodes named after their file: the copy is placed and removed on time but
// shows nothing.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/board/ItemType.h"
#include "game/board/MatchType.h"

class ParticleLibrary {
public:
    static constexpr int kParticleDrawOrder = 400;
    static constexpr int kComboHintDrawOrder = 300;
    static constexpr float kComboHintDrop = 5.f;  // the glow sits this far below the item

    static ParticleLibrary& getInstance();
    // Releases the templates and the singleton.
    static void cleanUp();

    void init();

    // The node effects are added to (the board node of the active level);
    // none without a level.
    static engine::Node* EffectLayer();

    // A copy of the template on the board node at drawing order 400 and the
    // position, removed after minSeconds; none without a board or template.
    engine::Node* showParticle(engine::Node* templateNode, engine::Vec2 position, float minSeconds);

    // Cube burst of a cube kind (12..17); nothing for other kinds.
    engine::Node* explodeSolid(ItemType kind, engine::Vec2 position);
    engine::Node* explodeBubble(engine::Vec2 position);

    // ---- power-ups ----
    engine::Node* createSpecialItem(engine::Vec2 position);
    // The combo glow, at order 300 just below the position; stays until removed.
    engine::Node* showComboHint(engine::Vec2 position);
    engine::Node* explodeBomb(engine::Vec2 position);
    // The colour whirl of a disco ball; stays until its ball removes it.
    // None for a colour outside 0..5.
    engine::Node* showDiscoWhirl(MatchType colour, engine::Vec2 position);
    engine::Node* showDiscoSuction(engine::Vec2 position);
    engine::Node* showDiscoExplode(engine::Vec2 position);
    // None for a colour outside 0..5.
    engine::Node* explodeDisco(MatchType colour, engine::Vec2 position);

    // Fresh particle systems that are not on the board yet and never remove
    // themselves: the caller places, starts and removes them.
    // The fire trail of a rocket half, with its line of stars as a child.
    engine::Ptr<engine::ParticleSystem> createRocketTrail() const;
    engine::Ptr<engine::ParticleSystem> cloneDiscoRay() const;
    engine::Ptr<engine::ParticleSystem> cloneDiscoCellPoint() const;

    static constexpr const char* kRocketFireFile = "particle/rocketFire.plist";
    static constexpr const char* kRocketStarsFile = "particle/lineOfStars1.plist";
    static constexpr const char* kDiscoRayFile = "particle/discoFlame.plist";
    static constexpr const char* kDiscoCellPointFile = "particle/discoCellPoint.plist";

private:
    ParticleLibrary() = default;
    static engine::Ptr<engine::Node> MakeTemplate(const std::string& file);
    static engine::Node* ByColour(const std::vector<engine::Ptr<engine::Node>>& family, MatchType colour);

    std::vector<engine::Ptr<engine::Node>> solidExplosions;  // by colour
    engine::Ptr<engine::Node> bubbleExplosion;
    engine::Ptr<engine::Node> specialItemCreation;
    engine::Ptr<engine::Node> comboHint;
    engine::Ptr<engine::Node> bombExplosion;
    std::vector<engine::Ptr<engine::Node>> discoWhirls;      // by colour
    std::vector<engine::Ptr<engine::Node>> discoExplosions;  // by colour
    engine::Ptr<engine::Node> discoSuction;
    engine::Ptr<engine::Node> discoExplode;
};
