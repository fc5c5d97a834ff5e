/*
 * Picks the bot's next tap from the match groups the grid reports. Groups whose tap would do
 * nothing are dropped, then the policy takes the largest or a random one, and the tap lands on
 * that group's clicked cell.
 */
#include "game/play/BotPolicy.h"

#include <vector>

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/board/MatchGroup.h"

// The match is exact and case-sensitive; other names give no policy.
std::optional<BotPolicyKind> ParseBotPolicy(std::string_view name) {
    if (name == "largest") return BotPolicyKind::Largest;
    if (name == "random") return BotPolicyKind::Random;
    return std::nullopt;
}

namespace {

// Moving groups are refused even if they could explode. A group that cannot explode still counts
// when its clicked cell holds a special item.
bool DoesSomething(const MatchGroup& group) {
    if (!group.ClickedCell || group.containsMovingItem) return false;
    if (group.CanExplode) return true;
    Item* item = group.ClickedCell->get_HasItem() ? group.ClickedCell->get_CurrentItem() : nullptr;
    return item && item->IsSpecialItem();
}

}  // namespace

std::optional<BotTap> BotPolicy::Choose(Grid& grid) {
    std::vector<MatchGroupPtr> groups;
    grid.PopulateAllMatchesIntoList(groups);
    // These are borrowed pointers; groups must stay alive until the tap is built.
    std::vector<const MatchGroup*> candidates;
    for (const MatchGroupPtr& group : groups) {
        if (group && DoesSomething(*group)) candidates.push_back(group.get());
    }
    // Also protects front() and the modulo below from an empty list.
    if (candidates.empty()) return std::nullopt;

    const MatchGroup* chosen = candidates.front();
    if (kind_ == BotPolicyKind::Largest) {
        for (const MatchGroup* group : candidates) {
            // The strict comparison keeps the earliest on a tie: sizes 3, 5, 5 choose the second
            // group.
            if (group->Size > chosen->Size) chosen = group;
        }
    } else {
        // Plain modulo: std distributions differ between libraries.
        chosen = candidates[random_() % candidates.size()];
    }
    return BotTap{chosen->ClickedCell->X, chosen->ClickedCell->Y};
}
