#pragma once
// How a part that lives for one level is reached from the layers below the
// level context. The context (game/level/LevelContext) owns the part and,
// while it is the active context of this thread, binds the part's storage
// to the slot; the part's class-wide accessor (FallManager::getInstance()
// and the like) forwards here, so a lower layer never includes the context.
// A part is made on first use, and its cleanUp() lets it go, so the next
// use within the same level starts fresh.
//
// Outside a level there is no part: IfExists() answers none, and Get() is a
// broken promise. Check builds stop on it naming the part; other builds
// log it once and hand out a spare, so a player's game goes on.
#include <memory>

namespace LevelSlotReport {
// Check builds abort here; other builds log the part once.
void NoActiveLevel(const char* part);
}  // namespace LevelSlotReport

template <class T>
class LevelSlot {
public:
    using Storage = std::unique_ptr<T>;

    // The active level's part, made on first use.
    static T& Get(const char* part) {
        Storage* storage = bound_;
        if (storage == nullptr) {
            LevelSlotReport::NoActiveLevel(part);
            thread_local Storage spare;
            storage = &spare;
        }
        if (!*storage) storage->reset(new T());
        return **storage;
    }
    // The active level's part when it has been made; none outside a level.
    static T* IfExists() { return bound_ != nullptr ? bound_->get() : nullptr; }
    // Lets the active level's part go; nothing outside a level.
    static void Drop() {
        if (bound_ != nullptr) bound_->reset();
    }

    // The level context binds its storage when it becomes active and
    // unbinds it when it goes.
    static void Bind(Storage* storage) { bound_ = storage; }
    static bool IsBoundTo(const Storage* storage) { return bound_ == storage; }

private:
    static inline thread_local Storage* bound_ = nullptr;
};
