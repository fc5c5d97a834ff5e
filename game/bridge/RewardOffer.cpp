/*
 * Ties an offer's life to a ticket among the game's rewarded offers: the constructor opens it,
 * show() marks it and asks the host, and the destructor closes it.
 */
#include "game/bridge/RewardOffer.h"

#include "game/bridge/OrvBridge.h"
#include "game/services/GameServices.h"

RewardOffer::RewardOffer(int kind, std::function<void()> onWatched)
    : offers_(GameServices::current().rewardOffers()), kind_(kind), ticket_(offers_.open(kind, std::move(onWatched))) {}

RewardOffer::~RewardOffer() { offers_.close(ticket_); }

void RewardOffer::show() {
    // Marked before the host is asked, so even an immediate report finds the offer waiting.
    offers_.markShown(ticket_);
    OrvBridge::showRewardVideoAds(kind_);
}

bool RewardOffer::isAwaitingReport() const { return offers_.isAwaitingReport(ticket_); }
