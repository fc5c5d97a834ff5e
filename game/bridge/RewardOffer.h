#pragma once
// A rewarded video a screen offers, for as long as the screen holds it:
// show() asks the host to play it, and the host's report of a watched
// video pays the reward once, on the game thread. Dropping the offer (the
// dialog closed, the level torn down) makes any later report pay nothing.
#include <functional>

class RewardedVideoOffers;

class RewardOffer {
public:
    RewardOffer(int kind, std::function<void()> onWatched);
    ~RewardOffer();
    RewardOffer(const RewardOffer&) = delete;
    RewardOffer& operator=(const RewardOffer&) = delete;

    int getKind() const { return kind_; }
    void show();
    bool isAwaitingReport() const;

private:
    RewardedVideoOffers& offers_;  // of the game that made the offer
    int kind_;
    int ticket_;
};
