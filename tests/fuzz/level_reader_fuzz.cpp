// Any bytes as a level file: the reader and the checks behind it must answer
// with problems, never crash, throw or touch memory they do not own. The
// groups built from whatever was read must draw without faults as well.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/board/Mathf.h"
#include "game/level/ItemGroupMap.h"
#include "game/level/LevelDataMetaSerializer.h"
#include "game/level/PotionColors.h"

namespace {

// Counters that move with the draws, so conditions and per-turn limits flip.
class FuzzCounters : public ILevelCounters {
public:
    int get_TurnNumber() const override { return turn; }
    int GetItemCountOnGrid(ItemType type) const override { return static_cast<int>(type) % 4 + turn % 3; }
    int turn = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelReadResult result = LevelDataMetaSerializer::ReadText(text, "fuzz");
    for (const LevelProblem& problem : result.problems) (void)problem.ToString();
    if (!result.data) return 0;

    Mathf::Random::Seed(static_cast<uint32_t>(size));
    ItemGroupMap groups(*result.data);
    FuzzCounters counters;
    groups.AttachDropGroups(&counters);
    const std::vector<GroupId> ids = groups.GetIds();
    for (int step = 0; step < 8; ++step) {
        counters.turn = step / 3;
        for (const GroupId id : ids) {
            ItemGroup* group = groups.Find(id);
            (void)group->GetItemDescription();
            (void)group->GetRandomTiledId();
            (void)group->GetRandomBarrelItemType();
            (void)group->GetRandomDuckEditorId();
        }
        (void)groups.ChooseRefillGroups(ids, std::vector<int>(ids.size(), step), ids, step * 4);
    }
    groups.StopGenerationForItemType(ItemType::SolidRed);
    PotionColors colors(*result.data);
    int index = 0;
    (void)colors.GetNextMatchType(index);
    (void)colors.GetRandomMatchType(index);
    return 0;
}
