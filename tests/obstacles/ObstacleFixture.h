#pragma once
// Board pictures with the real obstacle classes, built by the level
// builder's factory from their editor ids, played headless with the flow
// updater running. Tokens on top of the cubes and power-ups (H V * D<c>) of the
// power-up fixture; layered kinds print their hits still needed:
//
//     C1..C4  crate              KR2  coloured crate (colour, layers)
//     M       metal crate        Bl   balloon        LR  coloured balloon
//     Pi      pinata             Lt   light bulb     Hy  honey jar
//     Wm      watermelon         Tw   tower          Pg  penguin
//     Gf      gift               Br   barrel of group 2 (Bx: of no group)
//     Eg      easter egg (EgB once painted blue)
//     F       empty cage         F<token>  a cage holding that item (FR, FC2)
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

namespace obstacles {

class ObstacleFixture : public powerups::PowerUpFixture {
protected:
    void SetUp() override {
        PowerUpFixture::SetUp();
        ObstacleSounds::ResetFrameGuards();
    }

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

    // The editor id and group of a token; id 0 for an unknown token.
    struct Recipe {
        TiledEditorId id = 0;
        GroupId group = NoGroupId;
        std::string inner;  // a cage's content

        Recipe() = default;
        explicit Recipe(TiledEditorId id_, GroupId group_ = NoGroupId, std::string inner_ = {})
            : id(id_), group(group_), inner(std::move(inner_)) {}
    };
    static Recipe RecipeOf(const std::string& token) {
        static const std::map<std::string, TiledEditorId> fixed{{"M", 92},  {"Bl", 63}, {"Pi", 62}, {"Lt", 64},
                                                                {"Hy", 95}, {"Wm", 91}, {"Tw", 48}, {"Pg", 78},
                                                                {"Gf", 47}, {"Eg", 71}, {"F", 46}};
        // Kinds whose layers follow from the kind may carry them in the token ("Hy2").
        const bool counted = token.size() > 2 && token.back() >= '1' && token.back() <= '9';
        const std::string kind = counted ? token.substr(0, token.size() - 1) : token;
        if (const auto found = fixed.find(kind); found != fixed.end()) return Recipe(found->second);
        if (kind == "Br") return Recipe(79, 2);
        if (kind == "Bx") return Recipe(79, NoGroupId);
        if (token.size() == 2 && token[0] == 'C' && token[1] >= '1' && token[1] <= '4')
            return Recipe(64 + (token[1] - '0'));
        if (token.size() == 3 && token[0] == 'K') {
            static const std::map<char, TiledEditorId> runs{{'Y', 110}, {'R', 113}, {'B', 124},
                                                            {'G', 127}, {'P', 130}, {'O', 133}};
            const auto run = runs.find(token[1]);
            if (run != runs.end() && token[2] >= '1' && token[2] <= '3') return Recipe(run->second + (token[2] - '1'));
        }
        if (token.size() == 2 && token[0] == 'L') {
            const ItemType cube = CubeKind(token.substr(1));
            if (cube != ItemType::None) return Recipe(104 + MatchTypeIndex(ItemTypeAsMatchType(cube)));
        }
        if (token.size() > 1 && token[0] == 'F') return Recipe(46, NoGroupId, token.substr(1));
        return Recipe();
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

    static std::string Token(Item* it) {
        static const std::map<ItemType, std::string> prefixes{
            {ItemType::Crate, "C"},       {ItemType::MetalCrate, "M"}, {ItemType::Balloon, "Bl"},
            {ItemType::Pinata, "Pi"},     {ItemType::LightBulb, "Lt"}, {ItemType::Honey, "Hy"},
            {ItemType::Watermelon, "Wm"}, {ItemType::Hanoi, "Tw"},     {ItemType::Penguin, "Pg"},
            {ItemType::Gift, "Gf"},       {ItemType::Barrel, "Br"},    {ItemType::EasterEgg, "Eg"}};
        if (auto* cage = dynamic_cast<FrameItem*>(it)) {
            return "F" + (cage->get_InnerItem() ? Token(cage->get_InnerItem()) : std::string());
        }
        if (auto* crate = dynamic_cast<ColoredCrateItem*>(it)) {
            return "K" + Letter(crate->get_Colour()) + std::to_string(crate->LayersLeft());
        }
        if (auto* balloon = dynamic_cast<ColoredBalloonItem*>(it)) return "L" + Letter(balloon->get_Colour());
        if (auto* egg = dynamic_cast<EasterEggItem*>(it)) return "Eg" + Letter(egg->get_Colour());
        const auto prefix = prefixes.find(it->GetItemType());
        if (prefix == prefixes.end()) return TokenOfItem(it);
        std::string token = prefix->second;
        if (auto* layered = dynamic_cast<ILayeredItem*>(it)) token += std::to_string(layered->LayersLeft());
        return token;
    }

    static std::string Letter(MatchType colour) {
        return IsCubeColor(colour) ? std::string(1, "YRBGPO"[MatchTypeIndex(colour)]) : std::string();
    }
};

}  // namespace obstacles
