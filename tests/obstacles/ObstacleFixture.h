#pragma once
// Board pictures with the real obstacle classes, built by the level
// builder's factory from their editor ids, played headless with the flow
// updater running. Pictures are in the board notation
// (tests/support/BoardNotation.h: C3, cR2, MC, BA, bR, PI, LB, HO, WM, TW,
// PE, GI, BL, EG, FR, R^ ...); layered kinds print their hits still needed
// ("HO1"), a painted easter egg its colour ("EGB"). A group marker ("1")
// places a barrel of that group, which groups() makes the barrel group.
//
// Falls are off unless falling() is called.
#include <map>
#include <string>
#include <vector>

#include "game/board/ILayeredItem.h"
#include "game/level/Goal.h"
#include "game/level/ItemGroupMap.h"
#include "game/level/LevelMetaData.h"
#include "game/obstacles/BarrelItem.h"
#include "game/obstacles/ColoredBalloonItem.h"
#include "game/obstacles/ColoredCrateItem.h"
#include "game/obstacles/EasterEggItem.h"
#include "game/obstacles/FrameItem.h"
#include "game/obstacles/ObstacleSounds.h"
#include "tests/powerups/PowerUpFixture.h"
#include "tests/support/BoardNotation.h"

namespace obstacles {

class ObstacleFixture : public powerups::PowerUpFixture {
protected:
    // Gravity every frame, running from the start as in a level under way.
    void falling() {
        PowerUpFixture::falling();
        falls().StartRunning();
    }

    void obstacleBoard(const std::vector<std::string>& lines) {
        board(lines, [this](const std::string& token) { return MakeObstacle(token); });
    }

    // The level's item groups: "group1" (id 2) of the given cube editor ids
    // and barrel weights.
    void groups(const std::vector<TiledEditorId>& cubeIds, const std::string& barrelWeights) {
        LevelMetaData data;
        GroupMetaData group;
        group.name = "group1";
        group.barrelWeights = barrelWeights;
        for (TiledEditorId id : cubeIds) group.items.push_back({id, 1, {}});
        data.groups.push_back(group);
        level->set_Groups(ItemGroupMap(data));
    }

    void goal(const char* name, int count) { level->AddGoal(Goal(name, count)); }
    int goalCount(ItemType kind) {
        Goal* found = level->GetGoalFromItemType(kind);
        return found ? found->Count : -1;
    }

    // The board in this fixture's tokens.
    std::vector<std::string> obstaclePic() const {
        std::vector<std::string> lines;
        for (int y = grid->height - 1; y >= 0; --y) {
            std::string line;
            for (int x = 0; x < grid->width; ++x) {
                if (x > 0) line += "  ";
                Cell* c = grid->GetCell(x, y);
                line += !c->exists ? "#" : c->get_HasItem() ? Token(c->get_CurrentItem()) : ".";
            }
            lines.push_back(line);
        }
        return lines;
    }

    // A tap, then frames until the board is still; the next tap comes in a
    // later frame, as a player's would.
    bool tapAndSettle(int x, int y) {
        tap(x, y);
        step();
        return settle() >= 0;
    }

    // One hit per frame, as separate taps or power-ups would give them.
    bool hitNextFrame(int x, int y) {
        step();
        return hit(x, y);
    }

    // The editor id and group of a code; id 0 for a code of the power-up
    // fixture. A group marker places a barrel of that group.
    struct Recipe {
        TiledEditorId id = 0;
        GroupId group = NoGroupId;
        std::string inner;  // a cage's content

        Recipe() = default;
        explicit Recipe(TiledEditorId id_, GroupId group_ = NoGroupId, std::string inner_ = {})
            : id(id_), group(group_), inner(std::move(inner_)) {}
    };
    static Recipe RecipeOf(const std::string& token) {
        if (token.size() > 1 && token.back() == '^') return Recipe(46, NoGroupId, token.substr(0, token.size() - 1));
        const std::optional<TiledEditorId> id = notation::EditorIdOfCode(token);
        if (!id || TiledEditorIdAsItemType(*id) == ItemType::Rocket || TiledEditorIdAsItemType(*id) == ItemType::Bomb ||
            TiledEditorIdAsItemType(*id) == ItemType::DiscoBall)
            return Recipe();
        if (const GroupId group = TiledEditorIdAsGroupId(*id); group != NoGroupId) return Recipe(79, group);
        return Recipe(*id);
    }

    engine::Ptr<Item> MakeObstacle(const std::string& token) {
        const Recipe recipe = RecipeOf(token);
        if (recipe.id == 0) return Make(token);
        ItemDescription description(TiledEditorIdAsItemType(recipe.id), recipe.id, recipe.group);
        engine::Ptr<Item> made = builder->CreateItemInternal(description);
        if (recipe.inner.empty() || !made) return made;
        // A cage around its content, as the builder's wrapper makes it.
        engine::Ptr<Item> inner = InnerItem(recipe.inner);
        if (!inner) return nullptr;
        inner->AfterPoolInit();
        inner->OnItemCreated(level.get());
        auto& cage = static_cast<FrameItem&>(*made);
        cage.set_InnerItem(inner.get());
        if (engine::Node* node = inner->GetDisplayNode()) {
            engine::Ptr<engine::Node> keep(node);
            node->removeFromParent(false);
            cage.GetInnerNodeParent()->addChild(keep);
            keep->setPosition({0.f, 0.f});
        }
        return made;
    }

    engine::Ptr<Item> InnerItem(const std::string& token) {
        const ItemType cube = CubeKind(token);
        if (cube != ItemType::None) return builder->CreateItemInternal(ItemDescription(cube));
        return MakeObstacle(token);
    }

    // The item's code in the board notation; a painted easter egg adds its
    // colour ("EGB"), the power-up fixture's stand-ins their own codes.
    static std::string Token(Item* it) {
        if (auto* cage = dynamic_cast<FrameItem*>(it)) {
            return cage->get_InnerItem() ? Token(cage->get_InnerItem()) + "^" : "FR";
        }
        if (auto* egg = dynamic_cast<EasterEggItem*>(it)) return "EG" + Letter(egg->get_Colour());
        const ItemSnapshot snapshot = ItemSnapshot::Of(*it);
        const std::string code = notation::CodeOf(snapshot);
        // A kind without a code is no kind of the game: a stand-in.
        return code.rfind(ItemTypeName(snapshot.type), 0) == 0 ? TokenOfItem(it) : code;
    }

    static std::string Letter(MatchType colour) {
        return IsCubeColor(colour) ? std::string(1, "YRBGPO"[MatchTypeIndex(colour)]) : std::string();
    }
};

}  // namespace obstacles
