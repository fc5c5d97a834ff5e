#pragma once
// One item kind, declared once in its own file with PLIMBO_KIND(Name): its
// level-file vocabulary (editor ids, goal names, board notation), what it
// shows (goal icon, the picture of every state), what it plays (sounds by
// name), where its node draws, how the factory builds it, and for obstacles
// the answers of the obstacle catalogue. Its effect templates are the
// effect catalogue's entries that name the kind as their owner
// (ParticleLibrary), preloaded only for built kinds.
//
// Every list that used to repeat the kinds (goal names and icons, kind
// names, draw orders, the factory's table, asset preloading) asks the
// registry (ItemKinds), which holds every PLIMBO_KIND of the game: the build
// writes the list of them from the sources, so no kind's object file is
// dropped by the linker and no hand-kept list names them.
//
// Kinds the level format names but the game does not build yet are declared
// too (built = false): their names and goals are known, their assets are
// never asked for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemType.h"
#include "game/board/TiledEditorId.h"

class Item;

// An answer of the obstacle catalogue to one item predicate.
enum class ObstacleAnswer : unsigned char {
    Default,  // the item default
    Yes,
    No,
    Rule,     // computed by the class
    Forward,  // a fake item asks its main item
};

// The catalogue's answers of one obstacle class, every column named; a
// column left out is the item default.
struct ObstacleAnswers {
    ObstacleAnswer fall = ObstacleAnswer::Default;                 // CanFall
    ObstacleAnswer tap = ObstacleAnswer::Default;                  // CanBeTapped
    ObstacleAnswer bubble = ObstacleAnswer::Default;               // CanBeInsideBubble
    ObstacleAnswer disco = ObstacleAnswer::Default;                // CanBeEffectedByDiscoBall
    ObstacleAnswer special = ObstacleAnswer::Default;              // CanBeExplodedBySpecialItem
    ObstacleAnswer booster = ObstacleAnswer::Default;              // CanBeExplodedByBooster
    ObstacleAnswer hammer = ObstacleAnswer::Default;               // BoosterHammerCanBeUsed
    ObstacleAnswer glove = ObstacleAnswer::Default;                // BoosterBoxingGloveCanBeUsed
    ObstacleAnswer anvil = ObstacleAnswer::Default;                // BoosterAnvilCanBeUsed
    ObstacleAnswer neighbour = ObstacleAnswer::Default;            // CanExplodeDueToExplodeInNeigbour
    ObstacleAnswer collect = ObstacleAnswer::Default;              // CanBeCollectedWithAnimation
    ObstacleAnswer scoreEachHit = ObstacleAnswer::Default;         // CanGenerateScoreOnEachTryExplode
    ObstacleAnswer scoreThisTurn = ObstacleAnswer::Default;        // CanGenerateScoreThisTurn
    ObstacleAnswer scoreWithoutExplode = ObstacleAnswer::Default;  // CanGenerateScoreWithoutExplode
    ObstacleAnswer raiseScore = ObstacleAnswer::Default;           // CanRaiseScore (Default: the score flag)
    ObstacleAnswer castShadow = ObstacleAnswer::Default;           // CanCastShadow
    ObstacleAnswer shadowDrop = ObstacleAnswer::Default;           // CanShadowDrop
};

// One obstacle class's row of the catalogue (fake parts of multi-cell items
// have rows of their own).
struct ObstacleRow {
    static constexpr int kNoSound = -1;

    std::string_view name;           // the class name, for logs and test output
    ItemType kind = ItemType::None;  // what GetItemType() answers
    int cells = 1;                   // 1, 2 (blaster), 4 (2 x 2), 0 for a linked group
    ObstacleAnswers answers = {};
    int score = 0;         // GetScore()
    int sound = kNoSound;  // explosion sound effect (SoundManager::SoundEffect)
};

// "C3" on a board picture: the kind with the editor id that makes it.
struct KindCode {
    std::string_view code;
    TiledEditorId editorId = 0;
};

struct KindGoal {
    std::string_view name;  // as the level file writes it, lower case
    int displayOrder = 50;  // the goal panel sorts highest first
};

struct ItemKind {
    static constexpr int kDefaultDrawOrder = 10;

    using Create = std::function<engine::Ptr<Item>(const ItemDescription&)>;
    // The class's own setup, once the node is on the board node (may be empty).
    using Setup = std::function<void(Item&, const ItemDescription&, engine::Node* boardNode)>;

    ItemType type = ItemType::None;
    std::string_view name;                      // the enumerator's name, as boards and logs print it
    bool built = false;                         // false: named by the level format, not built yet
    std::vector<KindCode> codes = {};           // board notation (docs/levels.md)
    std::vector<TiledEditorId> editorIds = {};  // every id the editor-id table gives this kind
    std::vector<KindGoal> goals = {};           // goal names that count this kind
    std::string_view countKey = {};             // its item-group condition key ("countofballoon"), if any
    std::string goalIcon = {};                  // the goal panel's picture; "" when none
    std::vector<std::string> pictures = {};     // the picture of every state
    std::vector<int> sounds = {};               // SoundManager::SoundEffect it plays
    int drawOrder = kDefaultDrawOrder;          // base drawing order of its node
    const ObstacleRow* row = nullptr;           // obstacles: the main class's catalogue row
    Create create = {};
    Setup setup = {};
};

// Declares a kind in its own file:  PLIMBO_KIND(Watermelon) { static const ItemKind kind{...}; return kind; }
// The name must be unique; the build lists every PLIMBO_KIND line it finds
// (at the start of a line) and the registry calls each.
#define PLIMBO_KIND(Name) const ItemKind& Name##Kind()
