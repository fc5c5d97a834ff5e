#pragma once
// The board's effect templates, played as copies at board positions. Until
// the layout loader exists a template is an empty node named after its
// effect file: the copy is placed and removed on time but shows nothing.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/ItemType.h"

class ParticleLibrary {
public:
    static ParticleLibrary& getInstance();
    // Releases the templates and the singleton.
    static void cleanUp();

    void init();

    // A copy of the template on the board node at drawing order 400 and the
    // position, removed after minSeconds; none without a board or template.
    engine::Node* showParticle(engine::Node* templateNode, engine::Vec2 position, float minSeconds);

    // Cube burst of a cube kind (12..17); nothing for other kinds.
    engine::Node* explodeSolid(ItemType kind, engine::Vec2 position);
    engine::Node* explodeBubble(engine::Vec2 position);

private:
    ParticleLibrary() = default;
    static engine::Ptr<engine::Node> MakeTemplate(const std::string& file);

    std::vector<engine::Ptr<engine::Node>> solidExplosions;  // by colour
    engine::Ptr<engine::Node> bubbleExplosion;
};
