/*
 * Holds one level's managers and points the thread's slots at them. Activate binds each slot to
 * the storage in this object, BindNone empties the same slots, and Scope swaps a context in and
 * puts back the one before. The slots are given addresses inside the context, so the destructor
 * has to unbind them before the storage goes.
 */
#include "game/level/LevelContext.h"

namespace {
thread_local LevelContext* active = nullptr;
}  // namespace

LevelContext::LevelContext() { Activate(); }

LevelContext::~LevelContext() {
    {
        // Makes the class-wide calls below reach this context's parts even when another context is
        // active. If this one was active already, previous_ is this same context and the end of
        // the scope binds it again, which is why the check after the block still has to clear
        // everything.
        const Scope self(*this);
        // The order of a level's tear-down: flows first, then the managers
        // that cut their links to items that may outlive them.
        conex::cnxFlowManager::reset();
        FallManager::cleanUp();
        ScoreManager::cleanUp();
        // The parts go in the exact reverse of the order in which they are declared.
        flows_.reset();
        falls_.reset();
        hints_.reset();
        shuffles_.reset();
        score_.reset();
        effects_.reset();
        taps_.reset();
        collectors_.reset();
        bubbles_.reset();
        obstacleSounds_.reset();
        cells_.reset();
        particles_.reset();
        images_.reset();
    }
    if (active == this) {
        active = nullptr;
        SetActive(nullptr);
        BindNone();
    }
}

LevelContext* LevelContext::Active() { return active; }

void LevelContext::Activate() {
    active = this;
    SetActive(this);
    LevelSlot<ImageLibrary>::Bind(&images_);
    LevelSlot<ParticleLibrary>::Bind(&particles_);
    LevelSlot<Cell::PerLevel>::Bind(&cells_);
    LevelSlot<ObstacleSounds::PerLevel>::Bind(&obstacleSounds_);
    LevelSlot<BubbleController>::Bind(&bubbles_);
    LevelSlot<CollectorItemsController>::Bind(&collectors_);
    LevelSlot<TapListener::PerLevel>::Bind(&taps_);
    LevelSlot<SpecialItem::PerLevel>::Bind(&effects_);
    LevelSlot<ScoreManager>::Bind(&score_);
    LevelSlot<ShuffleManager>::Bind(&shuffles_);
    LevelSlot<HintManager>::Bind(&hints_);
    LevelSlot<FallManager>::Bind(&falls_);
    LevelSlot<conex::cnxFlowManager::PerLevel>::Bind(&flows_);
}

// Must name the same slots as Activate; one left out would keep the address of a part that is
// gone.
void LevelContext::BindNone() {
    LevelSlot<ImageLibrary>::Bind(nullptr);
    LevelSlot<ParticleLibrary>::Bind(nullptr);
    LevelSlot<Cell::PerLevel>::Bind(nullptr);
    LevelSlot<ObstacleSounds::PerLevel>::Bind(nullptr);
    LevelSlot<BubbleController>::Bind(nullptr);
    LevelSlot<CollectorItemsController>::Bind(nullptr);
    LevelSlot<TapListener::PerLevel>::Bind(nullptr);
    LevelSlot<SpecialItem::PerLevel>::Bind(nullptr);
    LevelSlot<ScoreManager>::Bind(nullptr);
    LevelSlot<ShuffleManager>::Bind(nullptr);
    LevelSlot<HintManager>::Bind(nullptr);
    LevelSlot<FallManager>::Bind(nullptr);
    LevelSlot<conex::cnxFlowManager::PerLevel>::Bind(nullptr);
}

// previous_ is taken in the initialiser, before Activate overwrites active.
LevelContext::Scope::Scope(LevelContext& context) : previous_(active) { context.Activate(); }

LevelContext::Scope::~Scope() {
    if (previous_ != nullptr) {
        previous_->Activate();
    } else {
        active = nullptr;
        SetActive(nullptr);
        BindNone();
    }
}
