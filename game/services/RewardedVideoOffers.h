#pragma once
// The rewarded videos the game is waiting for. A screen that offers a video
// (the out-of-moves dialog) opens an offer and marks it shown when the
// player chooses to watch; the host's report of a watched video pays the
// newest shown offer of its kind, once. A report for no shown offer (late,
// doubled, of another kind, after the dialog or the level went) pays
// nothing. Game thread only: host threads report through the input seam.
#include <functional>
#include <vector>

class RewardedVideoOffers {
public:
    using Reward = std::function<void()>;

    // A ticket for the offer; 0 is never a ticket.
    int open(int kind, Reward onWatched);
    void close(int ticket);
    // The player chose to watch: a report may now pay this offer.
    void markShown(int ticket);
    bool isOpen(int ticket) const;
    bool isAwaitingReport(int ticket) const;

    // The host says a video of this kind was watched; answers whether an
    // offer took it.
    bool answer(int kind);

private:
    struct Offer {
        int ticket;
        int kind;
        bool shown;
        Reward reward;
    };
    const Offer* find(int ticket) const;

    std::vector<Offer> offers_;
    int nextTicket_ = 1;
};
