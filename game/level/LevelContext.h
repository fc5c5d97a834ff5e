#pragma once
// Everything that lives for one level: the fall manager, the score, hints,
// shuffles, the effects catalogue and the effects in progress, the bubble
// and collector controllers, the tap gate, the flows, the once-per-frame
// guards, and which level is active with its per-level nodes. The level
// builder makes one and destroys it with itself; nothing of a level is
// kept in a static, so nothing is reset by hand between two games.
//
// The parts' class-wide accessors (FallManager::getInstance() and the
// like) reach the context that is active on their thread, through slots
// the lower layers own (game/services/LevelSlot.h). A context is active
// from its construction until another one is activated or it is destroyed;
// code that works on a level that is not the active one (its tear-down)
// holds a Scope.
#include <memory>

#include "game/board/BoardInPlay.h"
#include "game/board/BubbleController.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/FallManager.h"
#include "game/board/ImageLibrary.h"
#include "game/board/TapListener.h"
#include "game/obstacles/ObstacleSounds.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/LevelSlot.h"
#include "game/turn/HintManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/ShuffleManager.h"
#include "game/turn/conex/cnxFlowManager.h"

namespace engine {
class Node;
}
class Level;

// The level being played and the per-level nodes under the layout root
// (set by the builder; none before the build and after tear-down) are the
// BoardInPlay fields.
class LevelContext : public BoardInPlay {
public:
    // Made active on this thread.
    LevelContext();
    // Drops the flows, then the parts, while still active; then no context
    // (or the one a Scope had replaced) is active.
    ~LevelContext();
    LevelContext(const LevelContext&) = delete;
    LevelContext& operator=(const LevelContext&) = delete;

    // The context active on this thread; none outside a level.
    static LevelContext* Active();
    void Activate();

    // This context active for the scope's life, the one before restored.
    class Scope {
    public:
        explicit Scope(LevelContext& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LevelContext* previous_;
    };

private:
    template <class T>
    using Part = typename LevelSlot<T>::Storage;

    static void BindNone();

    // Let go in tear-down order by the destructor.
    Part<ImageLibrary> images_;
    Part<ParticleLibrary> particles_;
    Part<Cell::PerLevel> cells_;
    Part<ObstacleSounds::PerLevel> obstacleSounds_;
    Part<BubbleController> bubbles_;
    Part<CollectorItemsController> collectors_;
    Part<TapListener::PerLevel> taps_;
    Part<SpecialItem::PerLevel> effects_;
    Part<ScoreManager> score_;
    Part<ShuffleManager> shuffles_;
    Part<HintManager> hints_;
    Part<FallManager> falls_;
    Part<conex::cnxFlowManager::PerLevel> flows_;
};
