/*
 * Keeps collectors in nested maps, colour then order, so the first entry of a colour's inner map
 * is the next to be fed. UnRegister also drops a colour whose last collector has gone.
 */
#include "game/board/CollectorItems.h"

#include "game/board/CollectorItem.h"
#include "game/board/CollectorItemsController.h"

int CollectorItems::Register(CollectorItem* collector) {
    const int launchId = CollectorItemsController::getInstance().NextRegistration();
    if (collector) collectors_[collector->colour].emplace(collector->order, collector);
    return launchId;
}

void CollectorItems::UnRegister(CollectorItem* collector) {
    if (!collector) return;
    auto colour = collectors_.find(collector->colour);
    if (colour == collectors_.end()) return;
    auto entry = colour->second.find(collector->order);
    // A collector turned away at Register as a duplicate must not remove the one holding its
    // order.
    if (entry != colour->second.end() && entry->second == collector) colour->second.erase(entry);
    if (colour->second.empty()) collectors_.erase(colour);
}

bool CollectorItems::CanBeCollected(MatchType colour) const {
    auto found = collectors_.find(colour);
    return found != collectors_.end() && !found->second.empty();
}

CollectorItem* CollectorItems::GetActiveItem(MatchType colour) {
    auto found = collectors_.find(colour);
    if (found == collectors_.end() || found->second.empty()) return nullptr;
    auto& byOrder = found->second;
    CollectorItem* first = byOrder.begin()->second;
    // With orders 1 and 2, a full 1 is erased and 2 returned; a lone full 1 stays, so begin()
    // remains valid.
    if (byOrder.size() > 1 && !first->IsAvailable()) { byOrder.erase(byOrder.begin()); }
    return byOrder.begin()->second;
}

void CollectorItems::Reset() { collectors_.clear(); }
