// Every declared item kind is complete: one descriptor per kind, editor ids
// and codes that agree with the editor-id table, goals with icons, sounds
// that exist, and for the kinds that are built every picture and effect in
// the built res/ folder. A kind whose file was left out of the build, or
// whose descriptor names a file nobody drew, fails here rather than on a
// player's board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "game/board/Item.h"
#include "game/board/ItemFactory.h"
#include "game/board/TiledEditorId.h"
#include "game/level/CountOfCondition.h"
#include "game/level/GoalName.h"
#include "game/level/ItemKinds.h"
#include "game/services/SoundManager.h"
#include "tests/powerups/ParticleLibraryFixture.h"

namespace {

namespace fs = std::filesystem;

bool InRes(const std::string& picture) { return fs::exists(fs::path(PLIMBO_RES_DIR) / picture); }

// Values that are no kind at all: None and the unused 1.
bool NamesAKind(int value) { return value != ItemTypeIndex(ItemType::None) && value != 1; }

// A dropped kind (its object file not linked, its PLIMBO_KIND line lost)
// leaves its goals unread and its items unbuilt; two descriptors of one kind
// would make the registry's answer depend on link order.
TEST(ItemKinds, EveryKindHasExactlyOneDescriptorWithItsOwnName) {
    std::map<int, int> descriptors;
    std::set<std::string_view> names;
    for (const ItemKind* kind : ItemKinds::All()) {
        ++descriptors[ItemTypeIndex(kind->type)];
        EXPECT_FALSE(kind->name.empty()) << ItemTypeIndex(kind->type);
        EXPECT_TRUE(names.insert(kind->name).second) << kind->name;
        EXPECT_EQ(ItemKinds::Of(kind->type), kind);
    }
    for (int value = 0; value < ItemTypeCount; ++value) {
        EXPECT_EQ(descriptors[value], NamesAKind(value) ? 1 : 0) << "kind " << value;
    }
    EXPECT_EQ(ItemKinds::Of(ItemType::None), nullptr);
}

// The editor-id table is the level format's: each kind must claim exactly
// the ids the table gives it, or a level cell would build one kind and the
// board notation another.
TEST(ItemKinds, EditorIdsAndCodesMatchTheEditorIdTable) {
    std::map<TiledEditorId, std::string_view> claimed;
    std::set<std::string_view> codes;
    for (const ItemKind* kind : ItemKinds::All()) {
        SCOPED_TRACE(kind->name);
        for (TiledEditorId id : kind->editorIds) {
            EXPECT_EQ(TiledEditorIdAsItemType(id), kind->type) << "editor id " << id;
            EXPECT_TRUE(claimed.emplace(id, kind->name).second) << "editor id " << id << " claimed twice";
        }
        for (const KindCode& code : kind->codes) {
            EXPECT_TRUE(codes.insert(code.code).second) << "code " << code.code << " used twice";
            EXPECT_NE(std::find(kind->editorIds.begin(), kind->editorIds.end(), code.editorId), kind->editorIds.end())
                << "code " << code.code;
            const auto found = ItemKinds::OfCode(code.code);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->kind, kind);
            EXPECT_EQ(found->editorId, code.editorId);
            EXPECT_EQ(ItemKinds::CodeOf(kind->type, code.editorId), code.code);
        }
    }
    for (TiledEditorId id = 0; id < TiledEditorIds::Count; ++id) {
        if (TiledEditorIdAsItemType(id) != ItemType::None) { EXPECT_TRUE(claimed.count(id)) << "editor id " << id; }
    }
    EXPECT_FALSE(ItemKinds::OfCode("no such code").has_value());
}

// A goal name counted by two kinds, or a goal without an icon, shows the
// wrong count or a placeholder on the goal panel; a condition key of two
// kinds would count the wrong items.
TEST(ItemKinds, GoalNamesAreUniqueAndEveryGoalHasAShippedIcon) {
    std::set<std::string_view> goals;
    for (const ItemKind* kind : ItemKinds::All()) {
        SCOPED_TRACE(kind->name);
        for (const KindGoal& goal : kind->goals) {
            EXPECT_TRUE(goals.insert(goal.name).second) << goal.name;
            EXPECT_EQ(GoalName::AsItemType(goal.name), kind->type) << goal.name;
            EXPECT_EQ(GoalName::DisplayOrder(goal.name), goal.displayOrder) << goal.name;
        }
        if (kind->goals.empty()) continue;
        EXPECT_FALSE(kind->goalIcon.empty());
        EXPECT_TRUE(InRes(kind->goalIcon)) << kind->goalIcon;
    }
    std::set<std::string_view> countKeys;
    for (const ItemKind* kind : ItemKinds::All()) {
        if (kind->countKey.empty()) continue;
        EXPECT_TRUE(countKeys.insert(kind->countKey).second) << kind->countKey;
        EXPECT_EQ(CountOfCondition::KindForKey(kind->countKey), kind->type) << kind->countKey;
    }
    EXPECT_EQ(GoalName::AsItemType("WaterMelonGoal"), ItemType::Watermelon);  // names compare lowered
    EXPECT_EQ(GoalName::AsItemType("nosuchgoal"), ItemType::None);
}

// A built kind's missing picture shows the engine's placeholder on the
// board; its sound names must be effects of the sound table.
TEST(ItemKinds, BuiltKindsShipEveryPictureAndKnowTheirSounds) {
    for (const ItemKind* kind : ItemKinds::All()) {
        SCOPED_TRACE(kind->name);
        for (int sound : kind->sounds) EXPECT_FALSE(SoundManager::getEffectName(sound).empty()) << sound;
        if (kind->row && kind->row->sound != ObstacleRow::kNoSound) {
            EXPECT_NE(std::find(kind->sounds.begin(), kind->sounds.end(), kind->row->sound), kind->sounds.end())
                << "the explosion sound is one of the kind's sounds";
        }
        if (!kind->built) continue;
        if (!kind->goalIcon.empty()) { EXPECT_TRUE(InRes(kind->goalIcon)) << kind->goalIcon; }
        for (const std::string& picture : kind->pictures) EXPECT_TRUE(InRes(picture)) << picture;
    }
}

class ItemKindEffects : public particlelibrary::ParticleLibraryFixture {
protected:
    void TearDown() override {
        ParticleLibrary::SetPreloadedKinds(nullptr);
        ParticleLibraryFixture::TearDown();
    }
};

// The factory's table is the built kinds': every editor id of a built kind
// with a class makes an item of that kind, at the kind's draw order.
TEST_F(ItemKindEffects, TheFactoryBuildsEveryBuiltKindFromEachOfItsEditorIds) {
    ItemFactory factory;
    ItemKinds::Register(factory);
    for (const ItemKind* kind : ItemKinds::All()) {
        SCOPED_TRACE(kind->name);
        EXPECT_EQ(factory.Knows(kind->type), kind->built && kind->create != nullptr);
        if (!factory.Knows(kind->type)) continue;
        const ItemType reported = kind->row ? kind->row->kind : kind->type;
        for (TiledEditorId id : kind->editorIds) {
            engine::Ptr<Item> item = factory.Create(ItemDescription(kind->type, id), nullptr);
            ASSERT_TRUE(item) << "editor id " << id;
            EXPECT_EQ(item->GetItemType(), reported) << "editor id " << id;
            EXPECT_EQ(item->get_BaseDrawOrder(), kind->drawOrder) << "editor id " << id;
        }
    }
}

// With only the built kinds preloaded (as the program does), every effect
// and model template loads from its file, and nothing is logged: a missing
// file of a built kind fails, and kinds still to come ask for nothing.
TEST_F(ItemKindEffects, BuiltKindsPreloadEveryTemplateAndKindsToComeAskForNone) {
    ParticleLibrary::SetPreloadedKinds(ItemKinds::IsBuilt);
    useSearchPaths({std::string(PLIMBO_RES_DIR) + "/"});
    logs.clear();
    ParticleLibrary& effects = library();
    for (const std::string& file : effects.templateFiles()) {
        const ParticleLibrary::Template* effect = effects.getTemplate(file);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->loaded) << file;
    }
    EXPECT_TRUE(logs.empty()) << logs.front();
    // The penguin is built, the mole is not.
    EXPECT_NE(effects.getTemplate("particle/ice.csb"), nullptr);
    EXPECT_EQ(effects.getTemplate("particle/mole.csb"), nullptr);
    EXPECT_EQ(effects.getTemplate("play/cellDuck1.csb"), nullptr);
}

}  // namespace
