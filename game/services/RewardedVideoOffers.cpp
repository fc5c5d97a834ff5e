/*
 * Keeps the open offers in the order they were opened and finds them by ticket, except that
 * answer() searches by kind from the newest back.
 */
#include "game/services/RewardedVideoOffers.h"

#include <algorithm>

int RewardedVideoOffers::open(int kind, Reward onWatched) {
    const int ticket = nextTicket_++;
    offers_.push_back({ticket, kind, false, std::move(onWatched)});
    return ticket;
}

// An unknown or already closed ticket matches nothing, so closing twice does no harm.
void RewardedVideoOffers::close(int ticket) {
    std::erase_if(offers_, [ticket](const Offer& o) { return o.ticket == ticket; });
}

void RewardedVideoOffers::markShown(int ticket) {
    for (Offer& o : offers_)
        if (o.ticket == ticket) o.shown = true;
}

const RewardedVideoOffers::Offer* RewardedVideoOffers::find(int ticket) const {
    auto it = std::find_if(offers_.begin(), offers_.end(), [ticket](const Offer& o) { return o.ticket == ticket; });
    return it == offers_.end() ? nullptr : &*it;
}

bool RewardedVideoOffers::isOpen(int ticket) const { return find(ticket) != nullptr; }

bool RewardedVideoOffers::isAwaitingReport(int ticket) const {
    const Offer* o = find(ticket);
    return o && o->shown;
}

bool RewardedVideoOffers::answer(int kind) {
    for (auto it = offers_.rbegin(); it != offers_.rend(); ++it) {
        if (it->kind != kind || !it->shown) continue;
        // Paid once: the offer stops waiting before its reward runs, so a
        // reward that reports again (or a doubled report) pays nothing more.
        it->shown = false;
        // Runs a copy, because the reward may open or close offers; that changes the vector and
        // can move or destroy the offer it was stored in. The iterator must not be used after the
        // call.
        Reward reward = it->reward;
        if (reward) reward();
        return true;
    }
    return false;
}
